// What a keyboard and a screen reader get of the window: the lists as lists of their lines on
// screen, with the chosen line and the caret, the focus mark, and the game's pours spoken from
// the status.

#include "FormTest.h"
#include "GameMode.h"
#include "ListBox.h"
#include "Tform1.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <vector>

namespace {

// The accessibility events the window sent, as the platform's bridge would get them.
struct Heard
{
    QObject *object;
    QAccessible::Event type;
    QString value; // of a value change
};
std::vector<Heard> g_heard;

void hear(QAccessibleEvent *event)
{
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
    g_heard.push_back({event->object(), event->type(), value});
}

// The values the status said, in their order.
QStringList said(QObject *status)
{
    QStringList values;
    for (const Heard &heard : g_heard) {
        if (heard.object == status && heard.type == QAccessible::ValueChanged)
            values << heard.value;
    }
    return values;
}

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
        // Off the game the status is the task again, and says nothing more.
        m_form->gameMode()->toggleAction()->setChecked(false);
        QVERIFY(status->accessibleDescription().isEmpty());
        QCOMPARE(steps->text(QAccessible::Name),
                 QStringLiteral("Schritte der ausgewählten Lösung"));
        if (m_bridged)
            QCOMPARE(said(status).size(), 7);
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
