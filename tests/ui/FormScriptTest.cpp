// The form's scripts through the window: every action as a person does it (keys, clicks, menu
// entries), and at every check the window must show what the form alone shows for the same
// actions.

#include "FormScript.h"
#include "GameMode.h"
#include "ListBox.h"
#include "Tform1.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <stdexcept>

namespace {

// Plays each script twice: first on a FormFace, keeping what it shows at each check, then on a
// real Tform1 through WindowFace, which turns the actions into keys, clicks and triggered
// commands. formscript::run() drives both through the same Face interface and calls back at each
// check, where the window's state is compared with the one kept under the same check number. Keys
// go to the widget with the focus, so the window has to be active before its run begins.
class WindowFace final : public formscript::Face
{
public:
    explicit WindowFace(Tform1 &window) : m_window(window) {}

    void type(int edit, const std::string &text) override
    {
        // The text is replaced in one go, so the window sees no half-typed volumes. `this->` is
        // needed because the parameter hides the method edit().
        this->edit(edit)->setText(QString::fromStdString(text));
    }
    void step(int edit, int delta) override
    {
        QLineEdit *box = this->edit(edit);
        box->setFocus(Qt::TabFocusReason);
        // Only the sign of delta counts: one key press, whatever its size.
        QTest::keyClick(box, delta > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    void choose(KannenForm::List list, std::int64_t row) override
    {
        ListBox *box = this->list(list);
        const QModelIndex index = box->model()->index(int(row), 0);
        // visualRect() is relative to the viewport, so a row scrolled out of view would be clicked
        // outside the visible area.
        box->scrollTo(index);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualRect(index).center());
    }
    void focus(KannenForm::List list) override { this->list(list)->setFocus(Qt::TabFocusReason); }
    void key(KannenForm::List list, const std::string &key) override
    {
        static const std::pair<const char *, Qt::Key> kKeys[] = {
            {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
            {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
            {"Home", Qt::Key_Home},     {"End", Qt::Key_End}};
        const formscript::ListKeyName pressed = formscript::listKeyName(key);
        for (const auto &[name, qtKey] : kKeys) {
            if (pressed.name == name) {
                QTest::keyClick(this->list(list), qtKey,
                                pressed.ctrl ? Qt::ControlModifier : Qt::NoModifier);
                return;
            }
        }
        // An unknown key ends the run, since skipping it would let the window and the form drift
        // apart unnoticed.
        throw std::runtime_error("no list key " + key);
    }
    void shortestWays(bool on) override { setChecked(m_window.shortestWaysAction(), on); }
    void game(bool on) override { setChecked(m_window.gameMode()->toggleAction(), on); }
    void series(bool on) override { setChecked(m_window.seriesAction(), on); }
    void letter(char can) override
    {
        // `can` is a capital letter: 'C' - 'A' is 2, which gives Qt::Key_C.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + (can - 'A')));
    }
    void command(const std::string &name) override
    {
        // Every name other than "hint" and "undo" triggers redo, so a new command needs a branch
        // of its own.
        GameMode *game = m_window.gameMode();
        (name == "hint"   ? game->hintAction()
         : name == "undo" ? game->undoAction()
                          : game->redoAction())
            ->trigger();
    }
    // Not reached by the rows below, which leave out scripts that open links.
    void open(const std::string &) override { QFAIL("the window opens no links"); }

    [[nodiscard]] formscript::Shown shown() override
    {
        formscript::Shown shown;
        // While the list is hidden, as during a game, shown.solutions keeps its initial value.
        if (ListBox *solutions = list(KannenForm::List::Solutions); solutions->isVisible())
            shown.solutions = listShown(solutions);
        shown.steps = listShown(list(KannenForm::List::Steps));
        shown.solutionsCaption = child<QLabel>("Label3")->text().toStdString();
        shown.stepsCaption = child<QLabel>("Label5")->text().toStdString();
        shown.task = child<QPlainTextEdit>("Memo1")->toPlainText().toStdString();
        // What the worksheet commands print: the window asks its form, as they do.
        const std::unique_ptr<StepSequence> answer = m_window.form().worksheetAnswer();
        // `answer` owns the steps and must live until worksheetTexts() has read them through the
        // raw pointer.
        shown.answer = worksheetTexts(m_window.form().volumes(), answer.get()).answer;
        return shown;
    }

private:
    // Never returns null: qFatal() ends the program when the control is missing.
    template<typename T> T *child(const char *name) const
    {
        T *found = m_window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit *edit(int edit) const
    {
        // Scripts count the edits from 0, the object names from 1: edit 3 is "Edit4". The
        // temporary Latin-1 bytes live until child() has returned.
        return child<QLineEdit>(QStringLiteral("Edit%1").arg(edit + 1).toLatin1().constData());
    }
    ListBox *list(KannenForm::List list) const
    {
        return child<ListBox>(list == KannenForm::List::Solutions ? "LBox1" : "LBox2");
    }
    static void setChecked(QAction *action, bool on)
    {
        // trigger() flips a checkable action and emits triggered() as a menu click does, which
        // setChecked() would not. The comparison keeps a repeated "on" from switching it off
        // again.
        if (action->isChecked() != on)
            action->trigger();
    }
    static formscript::ListShown listShown(const ListBox *box)
    {
        formscript::ListShown shown;
        shown.count = box->model()->rowCount();
        const QModelIndexList selected = box->selectionModel()->selectedIndexes();
        shown.selected = selected.isEmpty() ? -1 : selected.front().row();
        // Read apart from the selection, because a list can have a current row with nothing
        // selected; -1 stands for none in both.
        shown.caret = box->currentIndex().isValid() ? box->currentIndex().row() : -1;
        if (!selected.isEmpty())
            shown.line = selected.front().data().toString().toStdString();
        return shown;
    }

    // Not owned: the window has to outlive this face.
    Tform1 &m_window;
};

} // namespace

class FormScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A series starts where the settings left it: here with none kept.
        QStandardPaths::setTestModeEnabled(true);
    }

    void windowShowsWhatTheFormShows_data()
    {
        QTest::addColumn<int>("script");
        m_scripts = formscript::readScriptFile(KANNEN_FORM_SCRIPTS);
        for (std::size_t i = 0; i < m_scripts.size(); ++i) {
            // The row carries the script's index in m_scripts, not its own number: with script 1
            // skipped, the rows hold 0, 2 and so on.
            if (!m_scripts[i].opensLinks())
                QTest::newRow(m_scripts[i].name.c_str()) << int(i);
        }
    }

    void windowShowsWhatTheFormShows()
    {
        QFETCH(int, script);
        const formscript::Script &actions = m_scripts[std::size_t(script)];
        std::vector<formscript::Shown> expected;
        formscript::FormFace form;
        formscript::run(actions, form, [&](int, int, const formscript::Shown &shown) {
            formscript::Shown withoutLink = shown;
            // The window's shown() never sets a link, so one left in the expected state would make
            // the comparison fail.
            withoutLink.link.reset();
            expected.push_back(withoutLink);
        });

        // Has to come before the window is built, or settings kept by an earlier row could change
        // its start.
        QSettings().clear();
        // Declared before the window, whose error handler refers to it, so that it is destroyed
        // after the window.
        QStringList errors;
        Tform1 window([&](const QString &text) { errors << text; });
        // The keys start in an edit: no list has taken the focus yet, as on the page.
        window.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setFocus();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        WindowFace face(window);
        formscript::run(actions, face, [&](int check, int line, const formscript::Shown &shown) {
            // Both runs play the same script, so check n finds its counterpart at expected[n].
            // QFAIL returns from this lambda only: the run goes on, and later checks can report
            // too.
            if (!(shown == expected[std::size_t(check)]))
                QFAIL(qPrintable(
                    QStringLiteral("check at line %1: the window shows\n%2\nthe form\n%3")
                        .arg(line)
                        .arg(QString::fromStdString(formscript::toJson(shown)),
                             QString::fromStdString(
                                 formscript::toJson(expected[std::size_t(check)])))));
        });
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }

private:
    // Filled by the data function and read by the test for each row, so it must not be cleared in
    // between.
    std::vector<formscript::Script> m_scripts;
};

QTEST_MAIN(FormScriptTest)
#include "FormScriptTest.moc"
