/*
 * Draws frames one device pixel wide when the painter's device has a fractional pixel ratio and
 * the wrapped style is Fusion; everything else goes on to the wrapped style. The lines are placed
 * in device pixels and mapped back to logical ones for filling.
 */
#include "FrameStyle.h"

#include <QApplication>
#include <QFrame>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

// A fresh style is created by name because QProxyStyle takes ownership of the style it wraps and
// must not come to own the application's.
FrameStyle::FrameStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const bool whole = ratio == std::floor(ratio);
    if (element != PE_Frame || whole ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's frame colour, on the device pixels next to the contents: the contents cover
    // every device pixel they touch, so the line lies on the last one they leave free.
    const QColor colour = option->palette.window().color().darker(140).lighter(108);
    const auto *frame = qobject_cast<const QFrame *>(widget);
    const qreal band = (frame ? frame->frameWidth() : 1) * ratio;
    const QTransform toDevice = painter->deviceTransform();
    const QRectF device = toDevice.mapRect(QRectF(option->rect));
    // At ratio 1.5 a frame at logical 10 starts at device pixel 15; its contents begin at 16.5 and
    // touch pixel 16, so the line goes on 15. The far sides round the other way: contents ending
    // at 43.5 put the line on 44.
    const int left = int(std::floor(device.left() + band)) - 1;
    const int top = int(std::floor(device.top() + band)) - 1;
    const int right = int(std::ceil(device.right() - band));
    const int bottom = int(std::ceil(device.bottom() - band));
    // A rectangle so small that opposite lines would cross gets no frame.
    if (right < left || bottom < top)
        return;
    const QTransform toLogical = toDevice.inverted();
    const auto fill = [&](int x, int y, int width, int height) {
        painter->fillRect(toLogical.mapRect(QRectF(x, y, width, height)), colour);
    };
    painter->save();
    // Without antialiasing the mapped rectangles fill whole pixels and do not blend into their
    // neighbours.
    painter->setRenderHint(QPainter::Antialiasing, false);
    fill(left, top, right - left + 1, 1);
    fill(left, bottom, right - left + 1, 1);
    fill(left, top, 1, bottom - top + 1);
    fill(right, top, 1, bottom - top + 1);
    painter->restore();
}
