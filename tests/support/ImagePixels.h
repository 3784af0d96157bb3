#pragma once
// A pixel of an image as an opaque colour, whatever alpha the image's format holds, to compare
// with the painting's colours. Qt tests only.

#include <QImage>
#include <QPoint>

inline QRgb at(const QImage &image, QPoint p)
{
    return image.pixel(p) | 0xff000000u;
}

inline QRgb at(const QImage &image, int x, int y)
{
    return at(image, QPoint(x, y));
}
