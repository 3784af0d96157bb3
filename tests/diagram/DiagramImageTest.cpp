// The pixels of the drawing surface and of rendered diagrams: what a recording of the calls
// cannot show.

#include "DiagramImage.h"
#include "CaseNames.h"
#include "GuiApplication.h"
#include "ImagePixels.h"
#include "LatticeFrame.h"
#include "LatticeGeometry.h"
#include "ListKind.h"
#include "PainterCanvas.h"
#include "PouringRun.h"
#include "QtPaintValues.h"
#include "SolutionPath.h"
#include "SolutionSteps.h"
#include "TestTiming.h"

#include <QElapsedTimer>
#include <QPainter>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::PrintTo;

const QSize kPaintBox(713, 685);
constexpr QRgb kRed = qRgb(255, 0, 0);

QImage blank(QSize size, QRgb color = clWhite)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

bool isDark(QRgb c)
{
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

// The pixels of `image` that are not `background`.
std::set<std::pair<int, int>> marked(const QImage &image, QRgb background = clWhite)
{
    std::set<std::pair<int, int>> result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) != background)
                result.insert({x, y});
    return result;
}

class PainterCanvasTest : public testing::Test
{
protected:
    void SetUp() override { ensureGuiApplication(); }

    // Draws with `draw` on a canvas over a fresh white image.
    template<typename F> QImage drawn(F draw, QSize size = QSize(40, 40), QRgb background = clWhite)
    {
        QImage image = blank(size, background);
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        draw(canvas);
        painter.end();
        return image;
    }
};

struct LineCase
{
    const char *name;
    QPoint from, to;
};

class LineTest : public PainterCanvasTest, public testing::WithParamInterface<LineCase>
{
};

TEST_P(LineTest, StopsShortOfItsEndPoint)
{
    const QPoint from = GetParam().from;
    const QPoint to = GetParam().to;
    const QImage image = drawn([&](Canvas &c) {
        c.MoveTo(from.x(), from.y());
        c.LineTo(to.x(), to.y());
    });
    EXPECT_EQ(at(image, from.x(), from.y()), clBlack);
    EXPECT_EQ(at(image, to.x(), to.y()), clWhite);
    const QPoint d = to - from;
    EXPECT_EQ(marked(image).size(), std::size_t(std::max(std::abs(d.x()), std::abs(d.y()))));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LineTest,
    testing::Values(LineCase{"Right", {5, 5}, {30, 5}}, LineCase{"Left", {30, 5}, {5, 5}},
                    LineCase{"Down", {5, 5}, {5, 30}}, LineCase{"Up", {5, 30}, {5, 5}},
                    LineCase{"Diagonal", {5, 5}, {30, 30}}, LineCase{"DownLeft", {30, 8}, {5, 30}},
                    LineCase{"Steep", {20, 2}, {6, 37}}, LineCase{"OnePixel", {3, 3}, {4, 3}}),
    testsupport::caseName);

TEST_F(PainterCanvasTest, LinesPartlyOutsideTheImage)
{
    const QImage image = drawn([](Canvas &c) {
        c.MoveTo(-100, 20);
        c.LineTo(100, 20);
        c.MoveTo(20, 1000000);
        c.LineTo(20, -1000000);
    });
    EXPECT_EQ(marked(image).size(), 40u + 39u);
}

TEST_F(PainterCanvasTest, WidePensAndEmptyLines)
{
    const QImage image = drawn([](Canvas &c) {
        c.setPenWidth(2);
        c.MoveTo(5, 10);
        c.LineTo(15, 10); // rows 9 and 10
        c.setPenWidth(3);
        c.MoveTo(5, 20);
        c.LineTo(15, 20); // rows 19 to 21
        c.MoveTo(30, 30);
        c.LineTo(30, 30); // no length, nothing
    });
    for (const auto &[x, y] : marked(image)) {
        EXPECT_TRUE(x >= 5 && x < 15) << x << "," << y;
        EXPECT_TRUE((y >= 9 && y <= 10) || (y >= 19 && y <= 21)) << x << "," << y;
    }
    EXPECT_EQ(marked(image).size(), 20u + 30u);
}

TEST_F(PainterCanvasTest, ClearPenDrawsNoLineAndNoBorder)
{
    const QImage image = drawn([](Canvas &c) {
        c.setPenStyle(PenStyle::psClear);
        c.MoveTo(5, 5);
        c.LineTo(30, 30);
        c.setBrushColor(clYellow);
        c.Rectangle(10, 10, 20, 20);
    });
    EXPECT_EQ(marked(image).size(), 100u);
    EXPECT_EQ(at(image, 10, 10), clYellow);
}

TEST_F(PainterCanvasTest, RectangleIsTheBoxLessItsRightColumnAndBottomRow)
{
    const QImage image = drawn([](Canvas &c) {
        c.setBrushColor(clYellow);
        c.Rectangle(2, 3, 8, 7); // pixels 2..7 by 3..6, the border black
    });
    EXPECT_EQ(marked(image).size(), 6u * 4u);
    EXPECT_EQ(at(image, 2, 3), clBlack);
    EXPECT_EQ(at(image, 7, 6), clBlack);
    EXPECT_EQ(at(image, 4, 5), clYellow);
    EXPECT_EQ(at(image, 8, 5), clWhite);
    EXPECT_EQ(at(image, 4, 7), clWhite);
}

TEST_F(PainterCanvasTest, BrushColourAndStyleAreCoupled)
{
    const QImage image = drawn(
        [](Canvas &c) {
            c.setPenStyle(PenStyle::psClear);
            c.setBrushStyle(BrushStyle::bsClear);
            c.setBrushColor(clYellow); // a colour makes a clear brush solid
            c.Rectangle(0, 0, 10, 10);
            c.setBrushColor(clLime);
            c.setBrushStyle(BrushStyle::bsClear); // clear makes it white
            c.Rectangle(10, 0, 20, 10);
            c.setBrushStyle(BrushStyle::bsSolid);
            c.Rectangle(20, 0, 30, 10);
        },
        QSize(40, 40), kRed);
    EXPECT_EQ(at(image, 5, 5), clYellow);
    EXPECT_EQ(at(image, 15, 5), kRed); // nothing filled
    EXPECT_EQ(at(image, 25, 5), clWhite);
}

TEST_F(PainterCanvasTest, DiagonalCrossHatchLeavesTheGaps)
{
    const QImage image = drawn(
        [](Canvas &c) {
            c.setBrushStyle(BrushStyle::bsDiagCross);
            c.setPenStyle(PenStyle::psClear);
            c.setBrushColor(clLime);
            const std::array<Point, 3> triangle = {Point{0, 0}, Point{39, 0}, Point{0, 39}};
            c.Polygon(triangle);
        },
        QSize(40, 40), kRed);
    int lime = 0;
    int red = 0;
    for (int x = 0; x < 16; ++x) { // a row well inside the triangle
        lime += at(image, x, 10) == clLime;
        red += at(image, x, 10) == kRed;
    }
    EXPECT_GE(lime, 2);
    EXPECT_GE(red, 8);
    EXPECT_EQ(lime + red, 16);
}

TEST_F(PainterCanvasTest, EllipseIsTheMarkerDisc)
{
    const QImage image = drawn([](Canvas &c) {
        c.setBrushColor(clYellow);
        c.Ellipse(20 - 14, 20 - 14, 20 + 15, 20 + 15);
    });
    std::set<std::pair<int, int>> disc;
    for (int dy = -14; dy <= 14; ++dy)
        for (int dx = -markerDiscHalfWidth(dy); dx <= markerDiscHalfWidth(dy); ++dx)
            disc.insert({20 + dx, 20 + dy});
    EXPECT_EQ(marked(image), disc);
    EXPECT_EQ(at(image, 6, 20), clBlack);  // the rim
    EXPECT_EQ(at(image, 34, 20), clBlack); // 29 pixels across
    EXPECT_EQ(at(image, 20, 20), clYellow);
}

TEST_F(PainterCanvasTest, TextWithASolidBrushFillsItsCell)
{
    int w = 0;
    int h = 0;
    const QImage image = drawn(
        [&](Canvas &c) {
            c.setFontName("Verdana");
            c.setFontSize(12);
            c.setBrushColor(clYellow);
            w = c.TextWidth("42");
            h = c.TextHeight("42");
            c.TextOut(10, 10, "42");
            c.setBrushStyle(BrushStyle::bsClear);
            c.TextOut(10, 40, "42");
        },
        QSize(60, 70));
    ASSERT_GT(w, 10);
    ASSERT_GT(h, 12);
    int dark = 0;
    for (int y = 10; y < 10 + h; ++y)
        for (int x = 10; x < 10 + w; ++x) {
            const QRgb c = at(image, x, y);
            dark += isDark(c);
            EXPECT_TRUE(c == clYellow || qBlue(c) < 200) << x << "," << y; // cell or glyph
        }
    EXPECT_GT(dark, 5);
    EXPECT_EQ(at(image, 9, 12), clWhite);
    EXPECT_EQ(at(image, 10 + w, 12), clWhite);
    EXPECT_EQ(at(image, 12, 10 + h), clWhite);
    EXPECT_EQ(at(image, 10, 40), clWhite); // no cell without a solid brush
}

// Step numbers are measured from their digits; the shaped text must give the same width.
TEST_F(PainterCanvasTest, NumberWidthsAreThoseOfTheShapedText)
{
    QImage image = blank(QSize(10, 10));
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.setFontName("Verdana");
    for (const int size : {12, 15, 20}) {
        canvas.setFontSize(size);
        const QFontMetrics metrics(painter.font(), &image);
        for (const char *number : {"0", "7", "15", "100", "4294967295", "1234567890123"})
            EXPECT_EQ(canvas.TextWidth(number), metrics.horizontalAdvance(number))
                << size << " " << number;
    }
}

TEST_F(PainterCanvasTest, FontSizesArePointsAt96DotsPerInch)
{
    QImage image = blank(QSize(10, 10));
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.setFontName("Verdana");
    for (const auto &[points, pixels] : {std::pair{12, 16}, {15, 20}, {20, 27}}) {
        canvas.setFontSize(points);
        EXPECT_EQ(painter.font().pixelSize(), pixels) << points;
    }
}

// The cell of a text turned by 60 degrees runs up to the right from its top left corner; a new
// font size turns it back.
TEST_F(PainterCanvasTest, TextTurnsCounterClockwiseAboutItsTopLeft)
{
    int h = 0;
    const QImage image = drawn(
        [&](Canvas &c) {
            c.setFontName("Verdana");
            c.setFontSize(15);
            c.setBrushColor(clYellow);
            SetFontAngle(c, 60);
            h = c.TextHeight("MMMM");
            c.TextOut(20, 100, "MMMM");
            c.setFontSize(12);
            c.TextOut(60, 100, "MMMM");
        },
        QSize(140, 140));
    const auto inCell = [](QRgb c) { return c == clYellow || isDark(c) || qBlue(c) < 200; };
    // 30 pixels along the turned baseline direction (cos 60, -sin 60), half a cell down.
    const double along = 30;
    const double down = h / 2.0;
    const int x = int(20 + 0.5 * along + 0.8660254 * down);
    const int y = int(100 - 0.8660254 * along + 0.5 * down);
    EXPECT_TRUE(inCell(at(image, x, y)));
    EXPECT_EQ(at(image, 20 + 30, 100 + h / 2), clWhite); // not where the unturned text lies
    EXPECT_TRUE(inCell(at(image, 60 + 10, 100 + 5)));    // unturned after the size changed
    EXPECT_EQ(at(image, 60 + 10, 100 - 5), clWhite);
}

class DiagramImageTest : public testing::Test
{
protected:
    void SetUp() override { ensureGuiApplication(); }
};

TEST_F(DiagramImageTest, ColoursOfVolumes8534)
{
    const QImage image = renderDiagram(kPaintBox, {8, 5, 3, 4}, nullptr);
    ASSERT_EQ(image.size(), kPaintBox);
    EXPECT_EQ(at(image, 0, 0), clWhite);
    EXPECT_EQ(at(image, 712, 684), clWhite);
    EXPECT_EQ(at(image, 356, 300), clWhite);  // inside a lattice triangle
    EXPECT_EQ(at(image, 356, 149), clSilver); // on row 1
    for (const QPoint corner : {QPoint(356, 85), QPoint(60, 599), QPoint(653, 599)})
        EXPECT_EQ(at(image, corner.x(), corner.y()), clBlue);
    EXPECT_EQ(at(image, 300, 599), clBlue); // the base
    // The goal line A = 4 is two pixels high, rows 341 and 342.
    EXPECT_EQ(at(image, 300, 340), clWhite);
    EXPECT_EQ(at(image, 300, 341), clNavy);
    EXPECT_EQ(at(image, 300, 342), clNavy);
    EXPECT_EQ(at(image, 300, 343), clWhite);
}

TEST_F(DiagramImageTest, LatticeShowsThroughTheHatch)
{
    const QImage image = renderDiagram(kPaintBox, {8, 5, 3, 4}, nullptr);
    // Row 7 (y 535) runs through both regions; the rows beside it only through the hatch.
    std::map<QRgb, int> onRow;
    std::map<QRgb, int> besideRow;
    for (int x = 110; x < 300; ++x) { // inside the C region
        ++onRow[at(image, x, 535)];
        ++besideRow[at(image, x, 537)];
    }
    EXPECT_GT(onRow[clSilver], 50);
    EXPECT_GT(onRow[clLime], 10);
    EXPECT_GT(besideRow[clLime], 10);
    EXPECT_GT(besideRow[clWhite], 50);
    EXPECT_EQ(besideRow[clLime] + besideRow[clWhite] + besideRow[clSilver], 190);
}

TEST_F(DiagramImageTest, NumberedDiscsOnThePath)
{
    const std::unique_ptr<StepSequence> steps = solutionSteps(8, 5, 3, {4, 4, 0});
    ASSERT_EQ(steps->size(), 8u);
    const QImage image = renderDiagram(kPaintBox, {8, 5, 3, 4}, steps.get());
    const QPoint points[8] = {{356, 85},  {541, 406}, {319, 406}, {430, 214},
                              {282, 214}, {467, 535}, {393, 535}, {504, 342}};
    for (const QPoint p : points) {
        for (const QPoint rim : {QPoint(-14, 0), QPoint(14, 0), QPoint(0, -14), QPoint(0, 14)})
            EXPECT_EQ(at(image, p.x() + rim.x(), p.y() + rim.y()), clBlack)
                << p.x() << "," << p.y();
        EXPECT_EQ(at(image, p.x() - 11, p.y()), clYellow) << p.x() << "," << p.y();
        EXPECT_EQ(at(image, p.x() + 11, p.y() + 3), clYellow) << p.x() << "," << p.y();
        int dark = 0;
        for (int y = p.y() - 7; y <= p.y() + 7; ++y)
            for (int x = p.x() - 4; x <= p.x() + 4; ++x)
                dark += isDark(at(image, x, y));
        EXPECT_GT(dark, 8) << p.x() << "," << p.y(); // the number
    }
    // A connection: yellow with a black core, between the discs 0 and 1.
    const QPoint mid = (points[0] + points[1]) / 2;
    int yellow = 0;
    int black = 0;
    for (int x = mid.x() - 3; x <= mid.x() + 3; ++x) {
        yellow += at(image, x, mid.y()) == clYellow;
        black += at(image, x, mid.y()) == clBlack;
    }
    EXPECT_GE(yellow, 2);
    EXPECT_EQ(black, 1);
}

// Painting a disc again on top of the picture changes nothing only if it was the one on top.
TEST_F(DiagramImageTest, LastCircleLiesOverTheFirstWhenThePathReturns)
{
    const std::unique_ptr<StepSequence> steps = solutionSteps(8, 5, 3, {8, 0, 0});
    ASSERT_EQ(steps->size(), 16u);
    const QImage image = renderDiagram(kPaintBox, {8, 5, 3, 8}, steps.get());
    for (const auto &[number, unchanged] : {std::pair{"15", true}, {"0", false}}) {
        QImage again = image;
        QPainter painter(&again);
        PainterCanvas canvas(painter);
        canvas.setFontName("Verdana");
        canvas.setFontSize(12);
        canvas.setBrushColor(clYellow);
        canvas.Ellipse(356 - 14, 85 - 14, 356 + 15, 85 + 15);
        canvas.TextOut(356 - canvas.TextWidth(number) / 2, 85 - canvas.TextHeight(number) / 2,
                       number);
        painter.end();
        EXPECT_EQ(again == image, unchanged) << number;
    }
}

struct EdgePicture
{
    const char *name;
    DiagramVolumes volumes;
    bool silver, limeLeft, limeRight, navy;
};

class DiagramEdgeImageTest : public DiagramImageTest,
                             public testing::WithParamInterface<EdgePicture>
{
};

TEST_P(DiagramEdgeImageTest, ColoursPresent)
{
    const QImage image = renderDiagram(kPaintBox, GetParam().volumes, nullptr);
    // Inside the triangle, by the left and the right base corner (the captions outside have
    // shades of grey of their own).
    std::map<QRgb, int> all;
    std::map<QRgb, int> left;
    std::map<QRgb, int> right;
    for (int y = 85; y <= 599; ++y) {
        const int half = (y - 85) * 297 / 514;
        for (int x = 356 - half; x <= 356 + half; ++x) {
            const QRgb c = at(image, x, y);
            ++all[c];
            if (x < 200)
                ++left[c];
            if (x >= 512)
                ++right[c];
        }
    }
    const EdgePicture &c = GetParam();
    EXPECT_EQ(all[clSilver] > 0, c.silver);
    EXPECT_EQ(left[clLime] > 0, c.limeLeft);
    EXPECT_EQ(right[clLime] > 0, c.limeRight);
    EXPECT_EQ(all[clNavy] > 0, c.navy);
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, DiagramEdgeImageTest,
    testing::Values(EdgePicture{"AllOne", {1, 1, 1, 1}, false, false, false, true},
                    EdgePicture{"TwoGoalAboveA", {2, 1, 1, 3}, true, true, true, false},
                    EdgePicture{"ASmallerThanB", {3, 5, 1, 4}, true, true, false, false},
                    EdgePicture{"RegionsAsLargeAsA", {5, 5, 5, 5}, true, false, false, true}),
    testsupport::caseName);

TEST_F(DiagramImageTest, HighDensityIsTheSamePictureWithSharperPixels)
{
    const QImage image = renderDiagram(kPaintBox, {8, 5, 3, 4}, nullptr, 2.0);
    ASSERT_EQ(image.size(), kPaintBox * 2);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    // The goal line A = 4 covers the logical rows 341 and 342: four device rows, no blur.
    for (int y = 679; y <= 688; ++y)
        EXPECT_EQ(at(image, 600, y) == clNavy, y >= 682 && y <= 685) << y;
    EXPECT_EQ(at(image, 712, 298), clSilver); // row 1, logical (356, 149)
    EXPECT_EQ(at(image, 713, 299), clSilver);
    // Inside the triangle only the colours of the figures, no shades between them.
    const std::set<QRgb> palette = {clWhite, clSilver, clBlue, clNavy, clLime};
    for (int y = 2 * 90; y < 2 * 595; ++y)
        ASSERT_TRUE(palette.count(at(image, 600, y))) << y;

    // The hatch away from the lines is the one of the normal picture, each pixel doubled.
    const QImage normal = renderDiagram(kPaintBox, {8, 5, 3, 4}, nullptr);
    int compared = 0;
    for (int y = 450; y < 590; ++y) {
        for (int x = 100; x < 250; ++x) {
            bool onlyHatch = true;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const QRgb c = at(normal, x + dx, y + dy);
                    onlyHatch = onlyHatch && (c == clLime || c == clWhite);
                }
            if (!onlyHatch)
                continue;
            ++compared;
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(at(image, 2 * x + d % 2, 2 * y + d / 2), at(normal, x, y))
                    << x << "," << y;
        }
    }
    EXPECT_GT(compared, 5000);
}

TEST_F(DiagramImageTest, FractionalRatioIsSharpToo)
{
    const QImage image = renderDiagram(kPaintBox, {8, 5, 3, 4}, nullptr, 1.5);
    ASSERT_EQ(image.size(), QSize(1070, 1028));
    EXPECT_EQ(image.devicePixelRatio(), 1.5);
    const std::set<QRgb> palette = {clWhite, clSilver, clBlue, clNavy, clLime};
    int navy = 0;
    for (int y = 135; y < 893; ++y) { // logical 90 to 595, at logical x 300
        ASSERT_TRUE(palette.count(at(image, 450, y))) << y;
        navy += y >= 495 && y < 530 && at(image, 450, y) == clNavy;
    }
    EXPECT_EQ(navy, 3); // the goal line A = 4 at logical rows 341 and 342
}

// At 125 % the sides are 891.25 and 856.25 device pixels: rounded as Qt maps a widget onto the
// screen, to the nearest pixel, so the picture is one image pixel per device pixel.
TEST_F(DiagramImageTest, ImageHasTheDevicePixelsOfTheBox)
{
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25}) {
        const QImage image = renderDiagram(kPaintBox, {8, 5, 3, 4}, nullptr, ratio);
        EXPECT_EQ(image.size(), kPaintBox * ratio) << ratio;
        EXPECT_EQ(image.size(), diagramPixels(kPaintBox, ratio)) << ratio;
        EXPECT_EQ(image.devicePixelRatio(), ratio);
    }
    EXPECT_EQ(diagramPixels(QSize(1, 1), 0.25), QSize(1, 1));
}

// Once lattice rows share pixel rows, one line per pixel row gives the same picture as all
// 3 × (capA - 1) lines under the outline.
TEST_F(DiagramImageTest, MergedLatticeIsThePictureOfEveryLine)
{
    for (const std::int32_t capA : {515, 1029, 3000, 20000}) {
        const LatticeGeometry g(toSize(kPaintBox), capA);
        ASSERT_FALSE(drawsEveryLatticeLine(g));
        QImage pictures[2];
        for (int merged = 0; merged < 2; ++merged) {
            pictures[merged] = blank(kPaintBox);
            QPainter painter(&pictures[merged]);
            PainterCanvas canvas(painter);
            canvas.setPenColor(clSilver);
            merged ? paintMergedLattice(canvas, g) : paintEveryLatticeLine(canvas, g);
            canvas.setPenColor(clBlue);
            const std::array<Point, 3> outline = {g.apex(), g.leftBaseCorner(),
                                                  g.rightBaseCorner()};
            canvas.setBrushStyle(BrushStyle::bsClear);
            canvas.Polygon(outline);
        }
        EXPECT_TRUE(pictures[0] == pictures[1]) << capA;
    }
}

// The largest volumes: a silver triangle without gaps, drawn at once, with a path of a million
// steps on it.
TEST_F(DiagramImageTest, LargestVolumesDrawTheConvergedPictureQuickly)
{
    const DiagramVolumes volumes{2147483647, 1073741824, 1073741824, 1};
    const std::unique_ptr<StepSequence> steps =
        pouringRun(volumes.capA, 1234567891, 987654321, 1000000);
    (void)renderDiagram(kPaintBox, volumes, nullptr); // fonts loaded once
    QElapsedTimer timer;
    timer.start();
    const QImage image = renderDiagram(kPaintBox, volumes, nullptr);
    const QImage withPath = renderDiagram(kPaintBox, volumes, steps.get());
    // About 10 ms each on a desktop; thousands of years in full.
    EXPECT_LT(timer.elapsed(), timeLimitMs(500));

    const LatticeGeometry g(toSize(kPaintBox), volumes.capA);
    int white = 0;
    for (int y = g.OriginY + 4; y < g.baseY() - 2; ++y) {
        const int half = int((y - g.OriginY) / std::sqrt(3.0));
        for (int x = g.ApexX - half + 3; x <= g.ApexX + half - 3; ++x)
            white += at(image, x, y) == clWhite;
    }
    EXPECT_EQ(white, 0);
    EXPECT_EQ(at(image, 356, 300), clSilver);
    EXPECT_FALSE(image == withPath);
}

// Paths of the largest volumes, where the lattice has merged and a pixel holds millions of
// states: the path runs along a side into a corner, with numbers of ten digits.
struct MergedPathCase
{
    const char *name;
    DiagramVolumes volumes;
    CanState target; // of a fixed run's line
};

class MergedPathImageTest : public DiagramImageTest,
                            public testing::WithParamInterface<MergedPathCase>
{
};

// The path stays inside the triangle: every pixel it changes lies inside the outline (a pixel
// of slack for the drawn edge), so the corner letters and the captions beside the sides keep
// every pixel.
TEST_P(MergedPathImageTest, StaysInsideTheTriangle)
{
    const MergedPathCase &c = GetParam();
    const std::unique_ptr<StepSequence> steps =
        listSteps(ListKind::FixedRuns, c.volumes.capA, c.volumes.capB, c.volumes.capC, c.target);
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->state(steps->size() - 1), c.target);
    const QImage without = renderDiagram(kPaintBox, c.volumes, nullptr);
    const QImage with = renderDiagram(kPaintBox, c.volumes, steps.get());
    ASSERT_FALSE(with == without); // the path is drawn

    const LatticeGeometry g(toSize(kPaintBox), c.volumes.capA);
    ASSERT_FALSE(drawsEveryLatticeLine(g));
    const auto inside = [&](int x, int y) {
        const double half = double(y - g.OriginY) * g.SideLen / (2.0 * g.TriHeight);
        return y >= g.OriginY - 1 && y <= g.baseY() + 1 && std::abs(x - g.ApexX) <= half + 1;
    };
    for (int y = 0; y < kPaintBox.height(); ++y) {
        for (int x = 0; x < kPaintBox.width(); ++x) {
            if (at(with, x, y) != at(without, x, y)) {
                ASSERT_TRUE(inside(x, y)) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, MergedPathImageTest,
    testing::Values(
        // Along the side A–B from corner B up to its middle, the last number beside it.
        MergedPathCase{"AlongTheSideABFromCornerB",
                       {2147483647, 2147483646, 2, 1073741823},
                       {1073741823, 1073741824, 0}},
        // The same along the side A–C, by corner C.
        MergedPathCase{"AlongTheSideACFromCornerC",
                       {2147483647, 2, 2147483646, 1073741823},
                       {1073741823, 0, 1073741824}},
        // Two pours: from the apex into corner B and on beside it.
        MergedPathCase{
            "ThroughCornerB", {2147483647, 2147483647, 3, 2147483644}, {0, 2147483644, 3}}),
    testsupport::caseName);

} // namespace
