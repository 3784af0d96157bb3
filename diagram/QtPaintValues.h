#pragma once
// The painting's plain values to and from Qt's, where the Qt adapters meet the painting.

#include "PaintValues.h"

#include <QPoint>
#include <QSize>

[[nodiscard]] inline Point toPoint(QPoint p)
{
    return {p.x(), p.y()};
}
[[nodiscard]] inline Size toSize(QSize s)
{
    return {s.width(), s.height()};
}
[[nodiscard]] inline QPoint toQPoint(Point p)
{
    return {p.x, p.y};
}
[[nodiscard]] inline QSize toQSize(Size s)
{
    return {s.width, s.height};
}
