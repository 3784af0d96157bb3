// What a keyboard and a screen reader get of the window: the lists as lists of their lines on
// screen, with the chosen line and the caret, the focus mark, and the game's pours spoken from
// the status.

#include "FormTest.h"
#include "GameMode.h"
#include "ListBox.h"
#include "Tform1.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The accessibility events the window sent, as the platform's bridge would get them.
struct Heard
{
    QObject *object;
    QAccessible::Event type;
    QString value; // the description a description change tells of
    QAccessible::Role role;
    QString name; // of the object or item the event is about
};
std::vector<Heard> g_heard;

void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *about = event->accessibleInterface();
    QString value;
    if (event->type() == QAccessible::DescriptionChanged && about)
        value = about->text(QAccessible::Description);
    g_heard.push_back({event->object(), event->type(), value,
                       about ? about->role() : QAccessible::NoRole,
                       about ? about->text(QAccessible::Name) : QString()});
}

// What the status said, in its order: each change of its description to words.
QStringList said(QObject *status)
{
    QStringList values;
    for (const Heard &heard : g_heard) {
        if (heard.object == status && heard.type == QAccessible::DescriptionChanged &&
            !heard.value.isEmpty())
            values << heard.value;
    }
    return values;
}

// The names of what `list`'s interface holds, and its items' states.
QStringList itemNames(QAccessibleInterface *list)
{
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        names << (item && item->role() == QAccessible::ListItem ? item->text(QAccessible::Name)
                                                                : QStringLiteral("?"));
    }
    return names;
}

// A list of `rows` lines, "Zeile 0" on, read only where shown.
class CountedLines : public QAbstractListModel
{
public:
    explicit CountedLines(int rows) : m_rows(rows) {}
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        ++reads;
        return QStringLiteral("Zeile\t%1").arg(index.row());
    }
    mutable int reads = 0;

private:
    int m_rows;
};

// Whether row `row` of `list` shows a frame in the highlight's hue: the caret's focus mark on
// a line that is not chosen (a chosen line is filled with it).
bool showsFocusMark(ListBox *list, int row)
{
    const QImage shot = list->viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QColor mark = list->palette().color(QPalette::Active, QPalette::Highlight);
    const int top = int(row * list->itemHeight() * ratio);
    const int bottom = int((row + 1) * list->itemHeight() * ratio);
    int marked = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // Antialiased text is grey; the mark keeps the highlight's hue.
            marked += pixel.hsvHue() >= 0 && std::abs(pixel.hsvHue() - mark.hsvHue()) < 20 &&
                      pixel.hsvSaturation() > 60;
        }
    }
    return marked > shot.width() / 2; // a frame's top and bottom edges at least
}

} // namespace

class AccessibilityTest : public FormTest
{
    Q_OBJECT

    bool m_bridged = false; // the events reach the platform's bridge, and the test hears them

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(hear);
        // Events reach a bridge only where the platform has one that is active: on X11 with an
        // accessibility bus (test_accessibility_atspi); offscreen has none.
        if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
            QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }));
            m_bridged = true;
        }
    }

    void init()
    {
        g_heard.clear();
        showNewForm();
        m_form->activateWindow();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void cleanup() { m_form.reset(); }

    // Each list is a list named by its caption; its items are the lines on screen as shown, the
    // caret's line focused, the chosen one selected.
    void listsAreListsOfTheirLines()
    {
        QAccessibleInterface *solutions = QAccessible::queryAccessibleInterface(LBox1());
        QVERIFY(solutions);
        QCOMPARE(solutions->role(), QAccessible::List);
        QCOMPARE(solutions->text(QAccessible::Name), QStringLiteral("Lösungsmöglichkeiten"));
        QCOMPARE(itemNames(solutions),
                 QStringList({"(4,4,0)  7 Umfüllungen", "(4,1,3)  7 Umfüllungen",
                              "(1,4,3)  6 Umfüllungen"}));
        // The caret is on the first line, which is not chosen.
        QCOMPARE(solutions->focusChild(), solutions->child(0));
        QVERIFY(solutions->child(0)->state().focused);
        QVERIFY(!solutions->child(0)->state().selected);
        QVERIFY(solutions->child(0)->state().selectable);
        QCOMPARE(solutions->child(0)->parent(), solutions);
        QCOMPARE(solutions->indexOfChild(solutions->child(2)), 2);
        // A line chosen by the keys is selected and has the caret.
        QTest::keyClick(LBox1(), Qt::Key_Down);
        QVERIFY(solutions->child(1)->state().selected);
        QVERIFY(solutions->child(1)->state().focused);
        QVERIFY(!solutions->child(0)->state().focused);
        // Each line lies where it is drawn, and is found there.
        const QRect second = solutions->child(1)->rect();
        QCOMPARE(second.height(), LBox1()->itemHeight());
        QCOMPARE(solutions->childAt(second.center().x(), second.center().y()), solutions->child(1));
        if (m_bridged) {
            const auto focused = std::find_if(g_heard.rbegin(), g_heard.rend(), [](const Heard &h) {
                return h.type == QAccessible::Focus && h.role == QAccessible::ListItem;
            });
            QVERIFY(focused != g_heard.rend());
            QCOMPARE(focused->name, QStringLiteral("(4,1,3)  7 Umfüllungen"));
            const auto chosen = std::find_if(g_heard.rbegin(), g_heard.rend(), [](const Heard &h) {
                return h.type == QAccessible::Selection;
            });
            QVERIFY(chosen != g_heard.rend());
            QCOMPARE(chosen->name, QStringLiteral("(4,1,3)  7 Umfüllungen"));
        }

        // The steps of the chosen line, under the caption's name.
        QAccessibleInterface *steps = QAccessible::queryAccessibleInterface(LBox2());
        QCOMPARE(steps->role(), QAccessible::List);
        QCOMPARE(steps->text(QAccessible::Name),
                 QStringLiteral("Schritte der ausgewählten Lösung"));
        QCOMPARE(itemNames(steps).first(), QStringLiteral("8  0  0"));
        QCOMPARE(steps->focusChild(), nullptr); // the focus is in the other list
        // Pressed by assistive technology, a line is chosen as a click chooses it.
        QAccessibleActionInterface *press = solutions->child(2)->actionInterface();
        QVERIFY(press);
        press->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(solutions->child(2)->state().selected);
        QCOMPARE(m_form->form().lists().selectedSolution(), 2);
        QCOMPARE(itemNames(steps).first(), QStringLiteral("8  0  0"));
        QCOMPARE(steps->childCount(), 7);
        // "Kürzeste Wege" names the list as its caption does.
        m_form->shortestWaysAction()->trigger();
        QCOMPARE(solutions->text(QAccessible::Name), QStringLiteral("Kürzeste Wege"));
    }

    // A list of two billion lines has as many items as lines on screen, read only there, at
    // its start and at its end.
    void longListsHaveTheirLinesOnScreen()
    {
        CountedLines lines(std::numeric_limits<int>::max());
        ListBox list;
        list.setModel(&lines);
        list.resize(200, 10 * list.itemHeight() + 2 * list.frameWidth());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&list);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(iface->childCount(), 10);
        QCOMPARE(iface->child(9)->text(QAccessible::Name), QStringLiteral("Zeile  9"));
        QCOMPARE(iface->child(10), nullptr);
        const QAccessibleInterface *first = iface->child(0);
        list.scrollToBottom();
        QCOMPARE(iface->childCount(), 10);
        QCOMPARE(iface->child(9)->text(QAccessible::Name), QStringLiteral("Zeile  2147483646"));
        QCOMPARE(iface->indexOfChild(iface->child(4)), 4);
        QCOMPARE(iface->indexOfChild(first), -1);
        // Walking every line on screen reads those lines alone.
        lines.reads = 0;
        QCOMPARE(itemNames(iface).size(), 10);
        QVERIFY(lines.reads <= 10);
    }

    // Each pour, undo, redo and hint is said from the status, which shows the same words; the
    // same words again are said again.
    void theGameIsHeardFromTheStatus()
    {
        auto *status = control<QPlainTextEdit>("Memo1");
        m_form->gameMode()->toggleAction()->setChecked(true);
        QVERIFY(said(status).isEmpty());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Undo);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Redo);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Undo);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Redo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
        const QString hint = QStringLiteral(
            "Tipp: B in C gießen, dann bist du nach 5 Umfüllungen am Ziel. Jetzt: A 3, B 5, C 0.");
        if (m_bridged)
            QCOMPARE(said(status), QStringList({"A in …", "A in B: A 3, B 5, C 0",
                                                "A in B zurückgenommen: A 8, B 0, C 0",
                                                "A in B wiederholt: A 3, B 5, C 0",
                                                "A in B zurückgenommen: A 8, B 0, C 0",
                                                "A in B wiederholt: A 3, B 5, C 0", hint}));
        QVERIFY(status->toPlainText().endsWith(u'\n' + hint));
        QCOMPARE(status->accessibleDescription(), hint);
        // In the game the step list is named as its caption reads.
        QAccessibleInterface *steps = QAccessible::queryAccessibleInterface(LBox2());
        QCOMPARE(steps->text(QAccessible::Name), QStringLiteral("Gespielte Schritte"));
        // A new game has nothing said yet.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::New);
        QCOMPARE(status->accessibleDescription(), QStringLiteral("Neu begonnen: A 8, B 0, C 0"));
        control<QLineEdit>("Edit4")->setText(QStringLiteral("2"));
        QVERIFY(status->accessibleDescription().isEmpty());
        // Off the game the status is the task again, and says nothing more.
        m_form->gameMode()->toggleAction()->setChecked(false);
        QVERIFY(status->accessibleDescription().isEmpty());
        QCOMPARE(steps->text(QAccessible::Name),
                 QStringLiteral("Schritte der ausgewählten Lösung"));
        if (m_bridged)
            QCOMPARE(said(status).size(), 8);
    }

    // The window opens with the focus in the solution list, its caret on the first line.
    void focusedListShowsItsCaretAtStart()
    {
        QCOMPARE(QApplication::focusWidget(), LBox1());
        QCOMPARE(LBox1()->currentIndex().row(), 0);
        QVERIFY(!LBox1()->selectionModel()->hasSelection());
        QVERIFY(showsFocusMark(LBox1(), 0));
        QVERIFY(!showsFocusMark(LBox1(), 1));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
