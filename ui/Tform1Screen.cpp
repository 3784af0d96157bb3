// The window on the screen: centred where it fits; on a screen too small for it, at the top left
// of the available area with its title and menu in sight and the client area scrolling inside.

#include "Tform1.h"

#include "MainMenu.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {

// Room for a desktop's title bar and frame around the window, which are not known before it is
// shown.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);

// The viewport that shows a client area of `client` within `room`: the whole client area where
// it fits, with a scroll bar's extent added for each direction that scrolls.
QSize scrolledSize(QSize client, QSize room, int scrollBarWidth, int scrollBarHeight)
{
    bool vertical = client.height() > room.height();
    const bool horizontal = client.width() + (vertical ? scrollBarWidth : 0) > room.width();
    vertical = vertical || client.height() + (horizontal ? scrollBarHeight : 0) > room.height();
    return {std::min(client.width() + (vertical ? scrollBarWidth : 0), room.width()),
            std::min(client.height() + (horizontal ? scrollBarHeight : 0), room.height())};
}

} // namespace

void Tform1::fitClientArea(QWidget *client)
{
    const QSize clientSize = client->size();
    // The menu bar lies above the client area, which keeps its size: the window grows by the
    // bar's height and cannot be resized.
    m_menu = new MainMenu(this);
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins({});
    frame->setMenuBar(m_menu);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    const QSize room = screen()->availableGeometry().size().shrunkBy(kFrameAllowance);
    const QSize whole(clientSize.width(), clientSize.height() + m_menu->sizeHint().height());
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        frame->addWidget(client);
        return;
    }
    // A screen too small for the window: the client area keeps its size and scrolls inside a
    // window that the screen holds, its title and menu in sight.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ClientScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(client);
    m_scroll->setFixedSize(scrolledSize(
        clientSize, QSize(room.width(), room.height() - whole.height() + clientSize.height()),
        m_scroll->verticalScrollBar()->sizeHint().width(),
        m_scroll->horizontalScrollBar()->sizeHint().height()));
    frame->addWidget(m_scroll);
}

void Tform1::placeOnScreen()
{
    const QRect available = screen()->availableGeometry();
    if (!m_scroll) {
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available).topLeft());
        return;
    }
    // Centred with room for the frame, but never above or left of the available area.
    const QRect framed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                             size().grownBy(kFrameAllowance), available);
    move(std::max(framed.left(), available.left()), std::max(framed.top(), available.top()));
}
