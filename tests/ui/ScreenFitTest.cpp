// The window on screens of several sizes and scales (the screen is set by the test's
// environment): where it fits, it is as always; where it does not, it opens inside the screen's
// available area with its title and menu in sight, and every control can be scrolled to.

#include "FormTest.h"
#include "GuideWindow.h"
#include "MainMenu.h"
#include "Tform1.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <memory>

class ScreenFitTest : public FormTest
{
    Q_OBJECT

private:
    // The window with its frame and the menu bar fit on the screen at these logical pixels.
    static bool windowFits(QSize available)
    {
        return available.width() >= 976 + 16 && available.height() >= 685 + 30 + 48;
    }

private slots:
    void init() { showNewForm(); }

    void cleanup() { m_form.reset(); }

    void titleAndMenuOnTheScreen()
    {
        const QRect available = m_form->screen()->availableGeometry();
        qInfo("screen %dx%d logical pixels, scale %.2f", available.width(), available.height(),
              m_form->devicePixelRatioF());
        const QRect frame = m_form->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("window %1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        const auto *menu = control<MainMenu>("MainMenu");
        QVERIFY(available.contains(QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size())));
        // The client area keeps its size and the diagram its picture's size.
        QCOMPARE(control<QWidget>("ClientPanel")->size(), QSize(976, 685));
        QCOMPARE(control<QWidget>("PaintB1")->size(), QSize(713, 685));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    }

    // The guide opens on the screen, beside the window where there is room and else over it,
    // but never over its title or its menu.
    void guideOnTheScreen()
    {
        m_form->findChild<QAction *>(QStringLiteral("actionGuide"))->trigger();
        auto *guide = m_form->findChild<GuideWindow *>();
        QVERIFY(guide);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        const QRect available = m_form->screen()->availableGeometry();
        const QRect placed = guide->frameGeometry();
        const QString where = QStringLiteral("guide %1,%2 %3x%4")
                                  .arg(placed.x())
                                  .arg(placed.y())
                                  .arg(placed.width())
                                  .arg(placed.height());
        QVERIFY2(available.contains(placed), qPrintable(where));
        const auto *menu = control<MainMenu>("MainMenu");
        const QRect menuArea(menu->mapToGlobal(QPoint(0, 0)), menu->size());
        QVERIFY2(placed.top() > menuArea.bottom() || !placed.intersects(m_form->frameGeometry()),
                 qPrintable(where));
        QVERIFY(guide->width() >= 280);
    }

    void everyControlReachable_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"PaintB1", "Edit1", "UpDown1", "Edit3", "UpDown3", "Edit4",
                                 "UpDown4", "Memo1", "LBox1", "LBox2"})
            QTest::newRow(name) << name;
    }

    void everyControlReachable()
    {
        QFETCH(QString, name);
        const QRect available = m_form->screen()->availableGeometry();
        auto *scroll = m_form->findChild<QScrollArea *>(QStringLiteral("ClientScroll"));
        if (windowFits(available.size())) {
            // Nothing changes where the window fits.
            QVERIFY(!scroll);
            QCOMPARE(m_form->size().width(), 976);
            return;
        }
        QVERIFY(scroll);
        auto *widget = control<QWidget>(name.toLatin1().constData());
        // Each corner of the control can be scrolled into the view.
        const QRect inner = widget->rect().adjusted(1, 1, -1, -1);
        for (const QPoint corner :
             {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
            const QPoint inClient = widget->mapTo(scroll->widget(), corner);
            scroll->ensureVisible(inClient.x(), inClient.y(), 1, 1);
            QVERIFY(scroll->viewport()->rect().contains(widget->mapTo(scroll->viewport(), corner)));
        }
        // The viewport shows as much of the client area as the screen has room for.
        QVERIFY(available.contains(
            QRect(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size())));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
