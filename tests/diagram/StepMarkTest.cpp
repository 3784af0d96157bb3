// The ring that marks a step: where its pixels lie against the step's disc.

#include "StepMark.h"
#include "GuiApplication.h"
#include "ImagePixels.h"
#include "PainterCanvas.h"
#include "QtPaintValues.h"
#include "SolutionPath.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A step's disc as the path draws it at `p`, then the mark over it, on a white image.
QImage markedDisc(QPoint p, qreal ratio = 1.0)
{
    QImage image((QSizeF(80, 80) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(clWhite);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.setBrushColor(clYellow);
    canvas.Ellipse(p.x() - 14, p.y() - 14, p.x() + 15, p.y() + 15);
    paintStepMark(canvas, toPoint(p));
    painter.end();
    return image;
}

TEST(StepMarkTest, RingRunsClearOfTheDisc)
{
    ensureGuiApplication();
    const QPoint p(40, 40);
    const QImage image = markedDisc(p);
    for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        // Red across the ring's width, white between ring and rim, the disc untouched.
        for (int r = kStepMarkRadius - 1; r <= kStepMarkRadius + 1; ++r)
            EXPECT_EQ(at(image, p + r * direction), clRed) << r;
        EXPECT_EQ(at(image, p + (kStepMarkRadius + 2) * direction), clWhite);
        EXPECT_EQ(at(image, p + 16 * direction), clWhite);
        EXPECT_EQ(at(image, p + 11 * direction), clYellow);
    }
    // The ring is round: as many red pixels in every quarter, all near the ring's circle.
    int quarters[4] = {};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (at(image, QPoint(x, y)) != clRed)
                continue;
            const int dx = x - p.x();
            const int dy = y - p.y();
            EXPECT_GE(dx * dx + dy * dy, 17 * 17) << x << "," << y; // clear of the disc
            EXPECT_LE(dx * dx + dy * dy, 21 * 21) << x << "," << y;
            if (dx != 0 && dy != 0) // the middle row and column belong to two quarters
                ++quarters[(dx > 0 ? 1 : 0) + (dy > 0 ? 2 : 0)];
        }
    EXPECT_GT(quarters[0], 0);
    EXPECT_EQ(quarters[1], quarters[0]);
    EXPECT_EQ(quarters[2], quarters[0]);
    EXPECT_EQ(quarters[3], quarters[0]);
}

TEST(StepMarkTest, SameRingOnADenseScreen)
{
    ensureGuiApplication();
    const QPoint p(40, 40);
    const QImage image = markedDisc(p, 2.0);
    EXPECT_EQ(at(image, 2 * (p + QPoint(kStepMarkRadius, 0))), clRed);
    EXPECT_EQ(at(image, 2 * (p - QPoint(0, kStepMarkRadius))), clRed);
    EXPECT_EQ(at(image, 2 * (p + QPoint(11, 0))), clYellow);
}

} // namespace
