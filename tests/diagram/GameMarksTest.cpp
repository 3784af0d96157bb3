// The game's marks over the diagram and the picture of the cans: the pixels that show the state.

#include "GameMarks.h"
#include "CansPicture.h"
#include "PainterCanvas.h"
#include "QtPaintValues.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QSize kPaintBox(713, 685);

void ensureGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_game_marks";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

QRgb at(const QImage &image, QPoint p)
{
    return image.pixel(p) | 0xff000000u;
}

TEST(GameMarksTest, RingsTheStateAndItsTargets)
{
    ensureGuiApplication();
    QImage image(kPaintBox, QImage::Format_RGB32);
    image.fill(clWhite);
    const LatticeGeometry geometry(toSize(kPaintBox), 8);
    const std::vector<CanState> targets{{0, 5, 3}, {6, 2, 0}};
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        paintGameMarks(canvas, geometry, {3, 2, 3}, targets);
    }
    const QPoint current = toQPoint(geometry.StatePoint(3, 2));
    for (const QPoint d : {QPoint(0, kCurrentRingRadius), QPoint(-kCurrentRingRadius, 0)})
        EXPECT_EQ(at(image, current + d), clFuchsia);
    EXPECT_EQ(at(image, current), clWhite); // a ring, the disc below stays visible
    for (const CanState &t : targets) {
        const QPoint p = toQPoint(geometry.StatePoint(t.A, t.B));
        EXPECT_EQ(at(image, p + QPoint(0, -kTargetRingRadius)), clTeal);
        EXPECT_EQ(at(image, p + QPoint(kTargetRingRadius, 0)), clTeal);
        EXPECT_EQ(at(image, p), clWhite);
        EXPECT_EQ(at(image, p + QPoint(0, 14)), clWhite); // a path disc's rim stays clear
    }
}

// The liquid's pixels in each third of the picture, from the bottom of the cans up.
std::array<int, 3> liquidHeights(const QImage &image)
{
    std::array<int, 3> heights{};
    for (int i = 0; i < 3; ++i) {
        const int x = i * image.width() / 3 + image.width() / 6;
        for (int y = 0; y < image.height(); ++y)
            heights[i] += at(image, {x, y}) == clAqua;
    }
    return heights;
}

TEST(CansPictureTest, FillsEachCanToItsContents)
{
    ensureGuiApplication();
    struct Case
    {
        Capacities caps;
        CanState state;
    };
    for (const Case &c :
         {Case{{8, 5, 3}, {8, 0, 0}}, Case{{8, 5, 3}, {3, 2, 3}}, Case{{8, 5, 3}, {1, 5, 2}},
          Case{{3, 5, 4}, {0, 3, 0}}, Case{{2147483647, 4, 2147483646}, {1, 4, 2147483642}}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 at (%4,%5,%6)")
                         .arg(c.caps.A)
                         .arg(c.caps.B)
                         .arg(c.caps.C)
                         .arg(c.state.A)
                         .arg(c.state.B)
                         .arg(c.state.C)
                         .toStdString());
        QImage image(217, 112, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            PainterCanvas canvas(painter);
            paintCans(canvas, toSize(image.size()), c.caps, c.state);
        }
        const std::array<int, 3> heights = liquidHeights(image);
        const std::array<std::int64_t, 3> contents{c.state.A, c.state.B, c.state.C};
        // Every can is drawn to one scale: pixels per unit of volume, taken from the fullest.
        const auto fullest = std::max_element(contents.begin(), contents.end()) - contents.begin();
        const double scale = double(heights[fullest]) / double(contents[fullest]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(heights[i] == 0, contents[i] == 0) << "can " << i;
            if (c.caps.A < 100) {
                EXPECT_NEAR(heights[i], scale * double(contents[i]), 2.0) << "can " << i;
            }
        }
    }
}

} // namespace
