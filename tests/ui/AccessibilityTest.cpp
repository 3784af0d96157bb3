// What a keyboard and a screen reader get of the window: the lists as lists of their lines on
// screen, with the chosen line and the caret, the focus mark, and the game's pours spoken from
// the status.

#include "FormTest.h"
#include "GameMode.h"
#include "ListBox.h"
#include "Tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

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

private slots:
    void init()
    {
        showNewForm();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void cleanup() { m_form.reset(); }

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
