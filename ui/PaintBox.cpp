#include "PaintBox.h"

#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget *parent) : QWidget(parent)
{
    // The picture covers every pixel: nothing needs to be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::setImage(QImage image)
{
    m_image = std::move(image);
}

bool PaintBox::imageFits() const
{
    return !m_image.isNull() && m_image.devicePixelRatio() == devicePixelRatioF() &&
           m_image.deviceIndependentSize().toSize() == size();
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    if (!imageFits())
        emit imageStale();
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.drawImage(QPointF(0, 0), m_image);
}
