/*
 * Shows the guide as HTML in a separate top-level window and works out where that window first
 * opens. The constructor fills the browser and sets up the closing keys. On its first call
 * showBeside() passes the main window's geometry to guideFrame(), which is plain arithmetic on
 * rectangles, and takes size and position from the result; later calls just bring the window back
 * to the front.
 */
#include "GuideWindow.h"

#include "MainMenu.h"
#include "ProgramTexts.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr QSize kGuideSize(520, 560);
// Narrower than this the guide's key table wraps badly: it covers the window instead.
constexpr int kNarrowestGuide = 280;
// Between the guide's frame and the window's.
constexpr int kGap = 8;

} // namespace

QString guideHtml()
{
    return QString::fromStdString(::guideHtml(windowCommandWords()));
}

GuideWindow::GuideWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("GuideWindow"));
    // Ending in the program's name, which the platform then does not add a second time.
    setWindowTitle(QStringLiteral("Anleitung – ") + QGuiApplication::applicationDisplayName());
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("GuideText"));
    m_browser->setAccessibleName(QStringLiteral("Anleitung"));
    // A clicked link must not replace the guide's text in the browser.
    m_browser->setOpenLinks(false);
    m_browser->setHtml(guideHtml());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_browser);
    resize(kGuideSize);

    auto *close = new QAction(QStringLiteral("Schließen"), this);
    close->setObjectName(QStringLiteral("actionCloseGuide"));
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    // The platform's own closing keys may already include Ctrl+W; the check keeps it from being
    // listed twice.
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key))
            keys << key;
    }
    close->setShortcuts(keys);
    connect(close, &QAction::triggered, this, &QWidget::close);
    // The shortcuts work only once the action belongs to a widget, and no menu holds this one.
    addAction(close);
}

QString GuideWindow::text() const
{
    return m_browser->toPlainText();
}

void GuideWindow::showBeside(const QWidget &window, const QRect &keepClear)
{
    if (!m_placed) {
        m_placed = true;
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        // The guide's own frame is not known before it is first shown, so the main window's stands
        // in for it.
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        const QRect placed = guideFrame(outer, keepClear, window.screen()->availableGeometry(),
                                        kGuideSize, frame, kNarrowestGuide);
        // resize() takes the size without the frame, move() the corner with it.
        resize(placed.size().shrunkBy(frame));
        move(placed.topLeft());
    }
    show();
    raise();
    activateWindow();
}

QRect guideFrame(const QRect &beside, const QRect &keepClear, const QRect &area, QSize size,
                 const QMargins &frame, int minimumWidth)
{
    const QSize framed = size.grownBy(frame);
    const int right = area.right() - beside.right() - kGap;
    const int left = beside.left() - area.left() - kGap;
    const int room = std::max(left, right);
    const int height = std::min(framed.height(), area.height());
    // With an area from 0 to 1919 across and a window from 100 to 899, `right` is 1012 and `left`
    // 92; a frameless guide 520 wide then opens at x = 908.
    if (room >= minimumWidth + frame.left() + frame.right()) {
        const int width = std::min(framed.width(), room);
        const int x = right >= left ? beside.right() + 1 + kGap : beside.left() - kGap - width;
        // `height` is at most the area's, so the upper bound never falls below the lower one, as
        // std::clamp requires.
        const int y = std::clamp(beside.top(), area.top(), area.bottom() + 1 - height);
        return {x, y, width, height};
    }
    const int width = std::min(framed.width(), area.width());
    const int top = std::max(keepClear.bottom() + 1, area.top());
    return {area.right() + 1 - width, top, width, std::min(height, area.bottom() + 1 - top)};
}
