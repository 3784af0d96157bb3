// "Selbst umfüllen" driven through the real window: clicks on the diagram, the letter keys, undo,
// redo, hints, and the window given back exactly when the mode ends.

#include "GameMode.h"
#include "CansPicture.h"
#include "CansView.h"
#include "FormTest.h"
#include "GameMarks.h"
#include "LatticeGeometry.h"
#include "ListBox.h"
#include "MainMenu.h"
#include "PaintBox.h"
#include "QtPaintValues.h"
#include "StepListModel.h"
#include "Tform1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <stdexcept>

namespace {

QString step(int a, int b, int c)
{
    return QStringLiteral("\t%1\t%2\t%3").arg(a).arg(b).arg(c);
}

// The played steps' lines: each after the first names its pour, the can that lost into the one
// that gained ("\t3\t5\t0  1: A → B").
QStringList steps(std::initializer_list<std::array<int, 3>> states)
{
    QStringList result;
    const std::array<int, 3> *before = nullptr;
    for (const std::array<int, 3> &state : states) {
        QString line = step(state[0], state[1], state[2]);
        if (before) {
            QChar from, into;
            for (int can = 0; can < 3; ++can) {
                if (state[can] < (*before)[can])
                    from = QChar(u'A' + can);
                else if (state[can] > (*before)[can])
                    into = QChar(u'A' + can);
            }
            line += QStringLiteral("  %1: %2 → %3").arg(result.size()).arg(from).arg(into);
        }
        result << line;
        before = &state;
    }
    return result;
}

QStringList lines(const ListBox *list)
{
    QStringList result;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row, 0).data().toString();
    return result;
}

int selectedRow(const ListBox *list)
{
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

// What the specified window shows: lists, selections, texts and the picture.
struct WindowShot
{
    QStringList solutions;
    int solution;
    QStringList steps;
    int step;
    QString task;
    QString stepsCaption;
    bool solutionsVisible;
    QImage picture;
};

} // namespace

class GameModeTest : public FormTest
{
    Q_OBJECT

private:
    QPlainTextEdit *Memo1() const { return control<QPlainTextEdit>("Memo1"); }
    QAction *toggle() const { return m_form->gameMode()->toggleAction(); }

    void retype(const char *editName, const QString &text)
    {
        QLineEdit *target = control<QLineEdit>(editName);
        target->selectAll();
        QTest::keyClicks(target, text);
    }
    void clickRow(ListBox *list, int row)
    {
        const int y = (row - list->topRow()) * list->itemHeight() + list->itemHeight() / 2;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, y));
    }
    QPoint pointOf(const CanState &state) const
    {
        const LatticeGeometry geometry(toSize(PaintB1()->size()),
                                       m_form->gameMode()->game()->capacities().A);
        return toQPoint(geometry.StatePoint(state.A, state.B));
    }
    QRgb pixel(QPoint p) const
    {
        const QImage &image = PaintB1()->image();
        const qreal ratio = image.devicePixelRatio();
        return image.pixel(int(p.x() * ratio), int(p.y() * ratio)) & 0xFFFFFFu;
    }
    // Two letters typed while the step list has the focus.
    void typePour(const char *keys)
    {
        LBox2()->setFocus();
        QTest::keyClicks(LBox2(), QString::fromLatin1(keys));
    }
    WindowShot shot() const
    {
        return {lines(LBox1()),       selectedRow(LBox1()),   lines(LBox2()),
                selectedRow(LBox2()), Memo1()->toPlainText(), control<QLabel>("Label5")->text(),
                LBox1()->isVisible(), PaintB1()->image()};
    }
    static void compareShots(const WindowShot &actual, const WindowShot &expected)
    {
        QCOMPARE(actual.solutions, expected.solutions);
        QCOMPARE(actual.solution, expected.solution);
        QCOMPARE(actual.steps, expected.steps);
        QCOMPARE(actual.step, expected.step);
        QCOMPARE(actual.task, expected.task);
        QCOMPARE(actual.stepsCaption, expected.stepsCaption);
        QCOMPARE(actual.solutionsVisible, expected.solutionsVisible);
        QVERIFY(actual.picture == expected.picture);
    }

    QStringList m_errors;

private slots:
    // What escapes a handler of the game (here a drawing that fails) reaches the error box as
    // with the window's other handlers, and the game goes on; no exception leaves a Qt slot.
    void handlerErrorsReachTheErrorBox_data()
    {
        QTest::addColumn<QString>("handler");
        for (const char *handler : {"undo", "redo", "restart", "hint", "letters", "click"})
            QTest::newRow(handler) << QString::fromLatin1(handler);
    }
    void handlerErrorsReachTheErrorBox()
    {
        QFETCH(QString, handler);
        QWidget form;
        form.resize(1000, 800);
        auto *panel = new QWidget(&form);
        auto *task = new QPlainTextEdit(&form);
        auto *solutionsCaption = new QLabel(&form);
        auto *solutions = new ListBox(&form);
        auto *stepList = new ListBox(&form);
        auto *stepLines = new StepListModel(&form);
        stepList->setModel(stepLines);
        auto *diagram = new PaintBox(&form);
        diagram->setGeometry(250, 0, 713, 685);
        bool failing = false;
        QStringList errors;
        KannenForm round;
        round.FormCreate();
        GameMode *shown = nullptr;
        GameMode mode(
            {&form, panel, task, solutionsCaption, solutions, stepList, diagram}, round,
            [&] {
                stepLines->show(round.steps());
                if (shown)
                    shown->showGame();
                if (failing)
                    throw std::runtime_error("Zeichnen misslungen");
            },
            [&](const QString &text) { errors << text; });
        shown = &mode;
        mode.enter();
        QVERIFY(mode.pour(Pour{Can::A, Can::B}));
        if (handler == QLatin1String("redo"))
            mode.undoAction()->trigger();
        failing = true;
        if (handler == QLatin1String("undo"))
            mode.undoAction()->trigger();
        else if (handler == QLatin1String("redo"))
            mode.redoAction()->trigger();
        else if (handler == QLatin1String("restart"))
            mode.restartAction()->trigger();
        else if (handler == QLatin1String("hint"))
            mode.hintAction()->trigger();
        else if (handler == QLatin1String("letters"))
            emit form.findChild<QShortcut *>(QStringLiteral("canKeyB"))->activated();
        else
            QTest::mouseClick(
                diagram, Qt::LeftButton, {},
                toQPoint(LatticeGeometry(toSize(diagram->size()), 8).StatePoint(8, 0)));
        QCOMPARE(errors, QStringList{QStringLiteral("Zeichnen misslungen")});
        failing = false;
        QVERIFY(mode.isActive());
    }

    void init()
    {
        m_errors.clear();
        m_form = std::make_unique<Tform1>([this](const QString &text) { m_errors << text; });
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void cleanup()
    {
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
        m_form.reset();
    }

    void offAtStart()
    {
        QVERIFY(toggle()->isCheckable());
        QVERIFY(!toggle()->isChecked());
        QCOMPARE(toggle()->text(), QStringLiteral("&Selbst umfüllen"));
        QVERIFY(!m_form->gameMode()->isActive());
        QVERIFY(!control<QWidget>("GamePanel")->isVisible());
        QVERIFY(LBox1()->isVisible());
        // The game's keys do nothing while the mode is off.
        typePour("ab");
        QCOMPARE(LBox2()->model()->rowCount(), 0);
        QVERIFY(!control<QAction>("actionUndoPour")->isEnabled());
        // The Ansicht menu holds the mode; its commands show only while it is on.
        const QMenu *view = control<QMenu>("menuAnsicht");
        QVERIFY(view->actions().contains(toggle()));
        for (const char *name :
             {"actionUndoPour", "actionRedoPour", "actionRestartGame", "actionHint"}) {
            QVERIFY(view->actions().contains(control<QAction>(name)));
            QVERIFY(!control<QAction>(name)->isVisible());
        }
        toggle()->setChecked(true);
        QVERIFY(control<QAction>("actionHint")->isVisible());
        QCOMPARE(control<QAction>("actionUndoPour")->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(control<QAction>("actionRedoPour")->shortcut(), QKeySequence(QKeySequence::Redo));
    }

    void enteringStartsAGame()
    {
        toggle()->setChecked(true);
        QVERIFY(m_form->gameMode()->isActive());
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}}));
        QVERIFY(control<QWidget>("GamePanel")->isVisible());
        QVERIFY(!LBox1()->isVisible());
        QVERIFY(!control<QLabel>("Label3")->isVisible());
        QVERIFY(Memo1()->toPlainText().startsWith(QStringLiteral("Gieße um, bis eine Kanne 4")));
        QVERIFY(control<QLabel>("Label5")->text().startsWith(QStringLiteral("Gespielte Schritte")));
        // The start state is ringed in fuchsia, the two states one pour away in teal.
        const QPoint start = pointOf({8, 0, 0});
        QCOMPARE(pixel(start + QPoint(0, kCurrentRingRadius)), clFuchsia & 0xFFFFFFu);
        for (const CanState &target : {CanState{3, 5, 0}, CanState{5, 0, 3}})
            QCOMPARE(pixel(pointOf(target) + QPoint(0, kTargetRingRadius)), clTeal & 0xFFFFFFu);
        // The panel's controls stay where the specified ones are.
        QCOMPARE(control<QWidget>("GamePanel")->geometry(), QRect(24, 256, 217, 140));
        QCOMPARE(LBox2()->geometry(), QRect(24, 442, 217, 144));
    }

    void clickOnATargetPours()
    {
        toggle()->setChecked(true);
        // Beside a target, within the radius: the nearest target is taken.
        QTest::mouseClick(PaintB1(), Qt::LeftButton, {}, pointOf({3, 5, 0}) + QPoint(8, -6));
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}, {3, 5, 0}}));
        QCOMPARE(m_form->gameMode()->game()->state(), (CanState{3, 5, 0}));
        // Far from every target: nothing happens.
        QTest::mouseClick(PaintB1(), Qt::LeftButton, {}, QPoint(5, 5));
        // The state itself is no target.
        QTest::mouseClick(PaintB1(), Qt::LeftButton, {}, pointOf({3, 5, 0}));
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}, {3, 5, 0}}));
        // The new state is ringed, the played path drawn with its numbered discs.
        QCOMPARE(pixel(pointOf({3, 5, 0}) + QPoint(0, kCurrentRingRadius)), clFuchsia & 0xFFFFFFu);
        QCOMPARE(pixel(pointOf({3, 5, 0}) + QPoint(-12, 0)), qRgb(255, 255, 0) & 0xFFFFFFu);
    }

    void lettersPour_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("A then B") << "ab" << steps({{8, 0, 0}, {3, 5, 0}});
        QTest::newRow("A then C") << "ac" << steps({{8, 0, 0}, {5, 0, 3}});
        QTest::newRow("two pours") << "abbc" << steps({{8, 0, 0}, {3, 5, 0}, {3, 2, 3}});
        // B is empty at the start: B into A moves nothing and is refused.
        QTest::newRow("refused") << "baab" << steps({{8, 0, 0}, {3, 5, 0}});
        QTest::newRow("same letter twice") << "aab" << steps({{8, 0, 0}, {3, 5, 0}});
        QTest::newRow("capitals") << "AC" << steps({{8, 0, 0}, {5, 0, 3}});
        QTest::newRow("refused then poured") << "bcab" << steps({{8, 0, 0}, {3, 5, 0}});
    }

    void lettersPour()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, expected);
        toggle()->setChecked(true);
        typePour(keys.toLatin1().constData());
        QCOMPARE(lines(LBox2()), expected);
    }

    void editsKeepTheirLetters()
    {
        toggle()->setChecked(true);
        retype("Edit1", QStringLiteral("xA"));
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QStringLiteral("xA"));
        // A volume changed during play: a new game for 10, 5, 3.
        QCOMPARE(lines(LBox2()), steps({{10, 0, 0}}));
    }

    void undoRedoAndRestart()
    {
        toggle()->setChecked(true);
        typePour("abbcca");
        QCOMPARE(LBox2()->model()->rowCount(), 4);
        QTest::keySequence(m_form.get(), QKeySequence::Undo);
        QTest::keySequence(m_form.get(), QKeySequence::Undo);
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}, {3, 5, 0}}));
        QTest::keySequence(m_form.get(), QKeySequence::Redo);
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}, {3, 5, 0}, {3, 2, 3}}));
        // A pour after undo drops what was taken back.
        typePour("cb");
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}, {3, 5, 0}, {3, 2, 3}, {3, 5, 0}}));
        QVERIFY(!control<QAction>("actionRedoPour")->isEnabled());
        QTest::mouseClick(control<QToolButton>("actionRestartGameButton"), Qt::LeftButton);
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}}));
        QVERIFY(!control<QAction>("actionUndoPour")->isEnabled());
    }

    void hintAndSuccess()
    {
        toggle()->setChecked(true);
        QTest::mouseClick(control<QToolButton>("actionHintButton"), Qt::LeftButton);
        QVERIFY2(Memo1()->toPlainText().contains(QStringLiteral(
                     "Tipp: A in B gießen, dann bist du nach 6 Umfüllungen am Ziel.")),
                 qPrintable(Memo1()->toPlainText()));
        QVERIFY(Memo1()->toPlainText().contains(QStringLiteral("0 Umfüllungen, 1 Tipp.")));
        // The hint holds until the next move.
        typePour("ab");
        QVERIFY(!Memo1()->toPlainText().contains(QStringLiteral("Tipp:")));
        typePour("bccabcabbc");
        QCOMPARE(m_form->gameMode()->game()->state(), (CanState{1, 4, 3}));
        QVERIFY2(Memo1()->toPlainText().startsWith(QStringLiteral(
                     "Geschafft! Kanne B enthält 4.\n6 Umfüllungen, 1 Tipp.\n"
                     "Der kürzeste Weg braucht 6 Umfüllungen. Kürzer geht es nicht!")),
                 qPrintable(Memo1()->toPlainText()));
    }

    void leavingGivesTheWindowBack()
    {
        clickRow(LBox1(), 1);
        clickRow(LBox2(), 3); // with the step mark
        const WindowShot before = shot();
        QCOMPARE(before.steps.size(), 8);
        QCOMPARE(before.step, 3);
        toggle()->setChecked(true);
        typePour("abbcca");
        QTest::mouseClick(control<QToolButton>("actionHintButton"), Qt::LeftButton);
        toggle()->setChecked(false);
        compareShots(shot(), before);
        QVERIFY(!control<QWidget>("GamePanel")->isVisible());
    }

    void leavingTheShortestWaysAsTheyWere()
    {
        QAction *shortest = control<QAction>("shortestWaysAction");
        shortest->setChecked(true);
        clickRow(LBox1(), 0);
        const WindowShot before = shot();
        toggle()->setChecked(true);
        // The game hides the list; its kind stays until the game ends.
        QVERIFY(!shortest->isEnabled());
        typePour("ac");
        toggle()->setChecked(false);
        QVERIFY(shortest->isEnabled());
        QVERIFY(shortest->isChecked());
        compareShots(shot(), before);
    }

    // Turning the mode on hands the keys to the game, and so does every click on the diagram,
    // the cans or a panel button after the user has typed into an edit.
    void theGameTakesTheKeys_data()
    {
        QTest::addColumn<QString>("clicked"); // object name; empty: only the mode turned on
        QTest::newRow("mode turned on") << "";
        QTest::newRow("diagram") << "PaintB1";
        QTest::newRow("cans") << "CansView";
        QTest::newRow("Tipp") << "actionHintButton";
        QTest::newRow("Neu") << "actionRestartGameButton";
    }

    void theGameTakesTheKeys()
    {
        QFETCH(QString, clicked);
        auto *edit = control<QLineEdit>("Edit1");
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        QTest::keySequence(edit, kGameKey);
        QVERIFY(m_form->gameMode()->isActive());
        if (!clicked.isEmpty()) {
            // The user types into an edit (the letters stay there), then clicks.
            QTest::mouseClick(control<QLineEdit>("Edit4"), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
            QCOMPARE(control<QLineEdit>("Edit4")->text(), QStringLiteral("4b"));
            retype("Edit4", QStringLiteral("4"));
            // Far from every ring, so a click on the diagram pours nothing.
            QTest::mouseClick(control<QWidget>(clicked.toLatin1().constData()), Qt::LeftButton, {},
                              QPoint(3, 3));
        }
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClicks(focus, QStringLiteral("abbc"));
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}, {3, 5, 0}, {3, 2, 3}}));
        const std::uint64_t hints = m_form->gameMode()->game()->hintsUsed();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H); // the same hint again
        QCOMPARE(m_form->gameMode()->game()->hintsUsed(), hints + 1);
        QVERIFY(Memo1()->toPlainText().contains(QStringLiteral("Tipp: ")));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Undo);
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}, {3, 5, 0}}));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Redo);
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}, {3, 5, 0}, {3, 2, 3}}));
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            QVERIFY(control<QLineEdit>(name)->text().toInt() > 0);
        // Leaving the mode gives the focus back to the edit it came from.
        QTest::keySequence(QApplication::focusWidget(), kGameKey);
        QVERIFY(!m_form->gameMode()->isActive());
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // A volume that does not read is named with the range, and nothing can be poured until all
    // four read; it is never played as 1.
    void unreadableVolumesAreNamed_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("goal with a letter") << "Edit4"
                                            << "4a"
                                            << "Zielvolumen: „4a“";
        QTest::newRow("empty can A") << "Edit1"
                                     << ""
                                     << "Kanne A: kein Volumen";
        QTest::newRow("zero") << "Edit2"
                              << "0"
                              << "Kanne B: „0“";
        QTest::newRow("past the largest") << "Edit3"
                                          << "2147483648"
                                          << "Kanne C: „2147483648“";
        QTest::newRow("negative goal") << "Edit4"
                                       << "-3"
                                       << "Zielvolumen: „-3“";
    }

    void unreadableVolumesAreNamed()
    {
        QFETCH(QString, editName);
        QFETCH(QString, text);
        QFETCH(QString, said);
        toggle()->setChecked(true);
        auto *edit = control<QLineEdit>(editName.toLatin1().constData());
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
        const QString status = Memo1()->toPlainText();
        QVERIFY2(status.startsWith(said), qPrintable(status));
        QVERIFY2(status.contains(QStringLiteral("1 bis 2147483647")), qPrintable(status));
        QVERIFY(!status.contains(QStringLiteral("Gieße um")));
        QCOMPARE(m_form->gameMode()->game(), nullptr);
        // Neither letters, nor clicks, nor the panel pour.
        typePour("ab");
        QTest::mouseClick(PaintB1(), Qt::LeftButton, {}, QPoint(356, 60));
        QCOMPARE(LBox2()->model()->rowCount(), 0);
        QVERIFY(!control<QAction>("actionHint")->isEnabled());
        QVERIFY(!control<QAction>("actionRestartGame")->isEnabled());
        QVERIFY(!control<QWidget>("CansView")->isVisible());
        // Mended to its start value, the game starts, one that can be won.
        edit->selectAll();
        QTest::keyClicks(edit, QString(QLatin1String("8534")[editName.back().digitValue() - 1]));
        QVERIFY(m_form->gameMode()->game());
        QVERIFY(Memo1()->toPlainText().startsWith(QStringLiteral("Gieße um")));
        QVERIFY(control<QWidget>("CansView")->isVisible());
        QVERIFY(control<QAction>("actionHint")->isEnabled());
    }

    // Once a can holds the goal the game waits: no rings to pour to, letters and clicks refused,
    // until an undo or "Neu".
    void successWaitsForUndoOrNew()
    {
        toggle()->setChecked(true);
        typePour("abbccabcabbc");
        QCOMPARE(m_form->gameMode()->game()->state(), (CanState{1, 4, 3}));
        const QStringList played = lines(LBox2());
        // The diagram and the cans show it: green rings, can B framed in green.
        QCOMPARE(pixel(pointOf({1, 4, 3}) + QPoint(0, kCurrentRingRadius)),
                 clSolvedGreen & 0xFFFFFFu);
        const QImage cans = control<CansView>("CansView")->image();
        bool framed = false;
        for (int y = 0; y < cans.height() && !framed; ++y)
            for (int x = cans.width() / 3; x < 2 * cans.width() / 3 && !framed; ++x)
                framed = (cans.pixel(x, y) | 0xFF000000u) == clReachedGreen;
        QVERIFY(framed);
        QVERIFY(Memo1()->toPlainText().contains(QStringLiteral("Weiter mit „Zurück“ oder „Neu“.")));
        // (1,4,3) offers A into B, A into C, B into A and C into A; none is ringed now.
        for (const CanState &target : {CanState{0, 5, 3}, CanState{5, 0, 3}, CanState{4, 4, 0}})
            QVERIFY(pixel(pointOf(target) + QPoint(0, kTargetRingRadius)) != (clTeal & 0xFFFFFFu));
        typePour("ca");
        QTest::mouseClick(PaintB1(), Qt::LeftButton, {}, pointOf({4, 4, 0}));
        QTest::mouseClick(control<QToolButton>("actionHintButton"), Qt::LeftButton);
        QCOMPARE(lines(LBox2()), played);
        QCOMPARE(m_form->gameMode()->game()->hintsUsed(), 0u);
        QTest::keySequence(m_form.get(), QKeySequence::Undo);
        typePour("ac");
        QCOMPARE(m_form->gameMode()->game()->state(), (CanState{0, 5, 3}));
    }

    // The hint rings the target of the pour it names; the ring goes with the next move.
    void hintMarksItsRing()
    {
        toggle()->setChecked(true);
        const QPoint named = pointOf({3, 5, 0}) + QPoint(0, kTargetRingRadius);
        const QPoint other = pointOf({5, 0, 3}) + QPoint(0, kTargetRingRadius);
        QCOMPARE(pixel(named), clTeal & 0xFFFFFFu);
        QTest::mouseClick(control<QToolButton>("actionHintButton"), Qt::LeftButton);
        QCOMPARE(pixel(named), clHintOrange & 0xFFFFFFu);
        QCOMPARE(pixel(other), clTeal & 0xFFFFFFu);
        typePour("ac");
        QTest::keySequence(m_form.get(), QKeySequence::Undo);
        QCOMPARE(pixel(named), clTeal & 0xFFFFFFu);
    }

    // The status box shows its whole text: where it is longer than the box, it scrolls.
    void statusShowsItsWholeText_data()
    {
        QTest::addColumn<QStringList>("volumes");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("whole"); // shown whole, without scrolling
        QTest::newRow("8 5 3, a hint") << QStringList{"8", "5", "3", "4"} << "h" << true;
        QTest::newRow("largest, a long hint")
            << QStringList{"2147483647", "2147483646", "2", "1073741823"} << "h" << true;
        QTest::newRow("largest, a hint")
            << QStringList{"2147483647", "2147483646", "2147483645", "2147483644"} << "h" << false;
        QTest::newRow("largest, a refusal")
            << QStringList{"2147483647", "2147483646", "2147483645", "2147483644"} << "ba" << false;
        QTest::newRow("unreadable goal")
            << QStringList{"2147483647", "2147483646", "2147483645", "x"} << "" << false;
    }

    void statusShowsItsWholeText()
    {
        QFETCH(QStringList, volumes);
        QFETCH(QString, keys);
        QFETCH(bool, whole);
        toggle()->setChecked(true);
        const char *edits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
        for (int i = 0; i < 4; ++i)
            retype(edits[i], volumes[i]);
        typePour(keys.toLatin1().constData());
        QScrollBar *bar = Memo1()->verticalScrollBar();
        const bool fits = bar->maximum() == bar->minimum();
        QVERIFY2(fits || bar->isVisible(), qPrintable(Memo1()->toPlainText()));
        if (whole)
            QVERIFY2(fits, qPrintable(Memo1()->toPlainText()));
        // Leaving the mode gives the task text its box without a scroll bar back; the note on a
        // volume that does not read takes its place, scrolling where it must.
        toggle()->setChecked(false);
        const bool allRead = !volumes.contains(QStringLiteral("x"));
        QCOMPARE(Memo1()->verticalScrollBarPolicy(),
                 allRead ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        if (allRead)
            QVERIFY(!bar->isVisible());
        else
            QVERIFY2(Memo1()->toPlainText().startsWith(
                         QStringLiteral("Zielvolumen: „x“ ist kein Volumen")),
                     qPrintable(Memo1()->toPlainText()));
    }

    // The cans pour too: a click chooses a can and a second pours it into that one, the first
    // again drops it; a can dragged onto another pours; each can is a control of its own, named
    // with its content and pressed with Space. A whole game by the cans.
    void pourWithTheCans()
    {
        toggle()->setChecked(true);
        auto *cans = control<CansView>("CansView");
        const auto centre = [cans](int can) {
            return QPoint(can * (cans->width() / 3) + cans->width() / 6, cans->height() / 2);
        };
        const auto click = [&](int can) {
            QTest::mouseClick(cans, Qt::LeftButton, {}, centre(can));
        };
        QCOMPARE(cans->canButton(Can::A)->accessibleName(), QStringLiteral("Kanne A, 8 von 8"));
        click(0);
        QCOMPARE(cans->canButton(Can::A)->accessibleName(),
                 QStringLiteral("Kanne A, 8 von 8, gewählt"));
        click(0); // dropped
        click(1); // chooses B, which pours nothing yet
        click(1);
        QCOMPARE(m_form->gameMode()->game()->pours(), 0u);
        // A into B, by clicks; B into C, dragged; then by the cans' controls from the keyboard.
        click(0);
        click(1);
        QCOMPARE(m_form->gameMode()->game()->state(), (CanState{3, 5, 0}));
        QTest::mousePress(cans, Qt::LeftButton, {}, centre(1));
        QTest::mouseRelease(cans, Qt::LeftButton, {}, centre(2));
        QCOMPARE(m_form->gameMode()->game()->state(), (CanState{3, 2, 3}));
        const auto press = [&](Can can) {
            cans->canButton(can)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cans->canButton(can), Qt::Key_Space);
        };
        for (const auto &[from, into] :
             {std::pair{Can::C, Can::A}, {Can::B, Can::C}, {Can::A, Can::B}, {Can::B, Can::C}}) {
            press(from);
            press(into);
        }
        QCOMPARE(m_form->gameMode()->game()->state(), (CanState{1, 4, 3}));
        QVERIFY(m_form->gameMode()->game()->isSolved());
        QCOMPARE(cans->canButton(Can::B)->accessibleName(), QStringLiteral("Kanne B, 4 von 5"));
    }

    // Ctrl+Y redoes, as on the page, beside the platform's own Redo key.
    void ctrlYRedoes()
    {
        toggle()->setChecked(true);
        typePour("ab");
        QCOMPARE(m_form->gameMode()->game()->pours(), 1u);
        QTest::keyClick(LBox2(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_form->gameMode()->game()->pours(), 0u);
        QTest::keyClick(LBox2(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_form->gameMode()->game()->pours(), 1u);
    }

    // Esc, or a click on the diagram far from every ring, drops a first letter waiting for its
    // second: the next letter names a new source.
    void escAndAMissedClickDropAWaitingLetter()
    {
        toggle()->setChecked(true);
        typePour("a");
        QVERIFY(Memo1()->toPlainText().contains(QStringLiteral("A in …")));
        QTest::keyClick(LBox2(), Qt::Key_Escape);
        QVERIFY(!Memo1()->toPlainText().contains(QStringLiteral("A in …")));
        typePour("b");
        QTest::mouseClick(PaintB1(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!Memo1()->toPlainText().contains(QStringLiteral("B in …")));
        typePour("c");
        QCOMPARE(m_form->gameMode()->game()->pours(), 0u); // "c" alone pours nothing
    }

    // A goal that does not read: the game draws no goal lines, where the lists' diagram shows
    // those of the goal read as 1.
    void noGoalLinesForAGoalThatDoesNotRead()
    {
        retype("Edit4", QStringLiteral("x"));
        const QImage withLines = PaintB1()->image();
        toggle()->setChecked(true);
        const qreal ratio = PaintB1()->image().devicePixelRatio();
        DiagramVolumes noGoal{8, 5, 3, 1};
        noGoal.goalLines = false;
        const QImage expected = renderDiagram(PaintB1()->size(), noGoal, nullptr, ratio);
        QVERIFY(PaintB1()->image() == expected);
        QVERIFY(withLines != renderDiagram(PaintB1()->size(), noGoal, nullptr, ratio));
    }

    void leavingAfterNewVolumes()
    {
        toggle()->setChecked(true);
        typePour("ab");
        retype("Edit4", QStringLiteral("5"));
        QCOMPARE(lines(LBox2()), steps({{8, 0, 0}}));
        toggle()->setChecked(false);
        const WindowShot after = shot();
        // As the same edit leaves the window without the game.
        m_form.reset();
        init();
        retype("Edit4", QStringLiteral("5"));
        compareShots(after, shot());
    }
};

QTEST_MAIN(GameModeTest)
#include "GameModeTest.moc"
