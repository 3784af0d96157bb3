#include "CansView.h"

#include "CansPicture.h"
#include "PainterCanvas.h"
#include "QtPaintValues.h"

#include <QPainter>
#include <cmath>

CansView::CansView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Kannen"));
}

void CansView::setCans(const Capacities &caps, const CanState &state)
{
    m_caps = caps;
    m_state = state;
    setAccessibleDescription(QStringLiteral("A %1 von %2, B %3 von %4, C %5 von %6")
                                 .arg(state.A)
                                 .arg(caps.A)
                                 .arg(state.B)
                                 .arg(caps.B)
                                 .arg(state.C)
                                 .arg(caps.C));
    render();
    update();
}

void CansView::render()
{
    const qreal ratio = devicePixelRatioF();
    m_image = QImage(std::max(1, int(std::ceil(width() * ratio))),
                     std::max(1, int(std::ceil(height() * ratio))), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    QPainter painter(&m_image);
    PainterCanvas canvas(painter);
    paintCans(canvas, toSize(size()), m_caps, m_state);
}

void CansView::paintEvent(QPaintEvent *)
{
    if (m_image.devicePixelRatio() != devicePixelRatioF())
        render();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image);
}

void CansView::resizeEvent(QResizeEvent *)
{
    render();
}
