#include "CansView.h"

#include "CansPicture.h"
#include "GameTexts.h"
#include "PainterCanvas.h"
#include "QtPaintValues.h"

#include <QPainter>
#include <cmath>

CansView::CansView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Kannen"));
}

void CansView::setCans(const Capacities &caps, const CanState &state,
                       std::optional<std::int32_t> reachedGoal)
{
    m_caps = caps;
    m_state = state;
    m_reachedGoal = reachedGoal;
    setAccessibleDescription(
        QString::fromStdString(cansDescription(caps, state, reachedGoal.has_value())));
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
    paintCans(canvas, toSize(size()), m_caps, m_state, m_reachedGoal);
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
