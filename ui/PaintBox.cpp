/*
 * Paints a cached image, calling the renderer again only when size, pixel ratio or content differ
 * from the cached key.
 */
#include "PaintBox.h"

#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget *parent) : QWidget(parent)
{
    // The picture covers every pixel: nothing needs to be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::setRenderer(Renderer renderer)
{
    m_renderer = std::move(renderer);
    // The key does not cover the renderer, so it is dropped to force a new picture.
    m_imageKey.reset();
}

void PaintBox::setContent(const Content &content)
{
    m_content = content;
}

PaintBox::Key PaintBox::currentKey() const
{
    return {size(), devicePixelRatioF(), m_content};
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    const Key key = currentKey();
    if (!m_imageKey || !(*m_imageKey == key)) {
        m_image = m_renderer ? m_renderer(key) : QImage();
        // Stored even for a null image, so an empty result is not retried at every paint.
        m_imageKey = key;
    }
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.drawImage(QPointF(0, 0), m_image);
}
