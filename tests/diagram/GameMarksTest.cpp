// The game's marks over the diagram and the picture of the cans: the pixels that show the state.

#include "GameMarks.h"
#include "CansPicture.h"
#include "CaseNames.h"
#include "DiagramCaptions.h"
#include "GuiApplication.h"
#include "ImagePixels.h"
#include "LatticeDiagram.h"
#include "PainterCanvas.h"
#include "QtPaintValues.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The images and the geometries in the diagram tests are both built from this one size, so a point
// from StatePoint can be looked up directly as a pixel of the image.
const QSize kPaintBox(713, 685);

// Paints the marks alone on white, without the diagram, so a pixel that is not white comes from
// paintGameMarks.
TEST(GameMarksTest, RingsTheStateAndItsTargets)
{
    ensureGuiApplication();
    QImage image(kPaintBox, QImage::Format_RGB32);
    image.fill(clWhite);
    const LatticeGeometry geometry(toSize(kPaintBox), 8);
    // Both targets keep the total of 8 and are one pour away from {3, 2, 3}: A's 3 into B gives
    // {0, 5, 3}, C's 3 into A gives {6, 2, 0}.
    const std::vector<CanState> targets{{0, 5, 3}, {6, 2, 0}};
    {
        // The inner block ends the painter before the pixels are read.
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

// Compares two pictures of the same state and targets that differ only in their notes, so a change
// in colour or width is the notes' doing.
TEST(GameMarksTest, HintedTargetAndSuccessStandOut)
{
    ensureGuiApplication();
    const LatticeGeometry geometry(toSize(kPaintBox), 8);
    const std::vector<CanState> targets{{0, 5, 3}, {6, 2, 0}};
    const auto paint = [&](const GameMarkNotes &notes) {
        QImage image(kPaintBox, QImage::Format_RGB32);
        image.fill(clWhite);
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        paintGameMarks(canvas, geometry, {3, 2, 3}, targets, notes);
        return image;
    };
    const QPoint current = toQPoint(geometry.StatePoint(3, 2));
    const QPoint hinted = toQPoint(geometry.StatePoint(6, 2));
    const QPoint other = toQPoint(geometry.StatePoint(0, 5));
    // The runs of `colour` met going up from `from`, their lengths in pixels, nearest first.
    const auto runsUp = [](const QImage &image, QPoint from, Color colour) {
        std::vector<int> runs;
        bool inside = false;
        // Image rows grow downwards, so going up subtracts dy. The walk stops 40 pixels out; a
        // ring beyond that would not be found, and one reaching past it would count too short.
        for (int dy = 0; dy <= 40; ++dy) {
            const bool hit = at(image, from - QPoint(0, dy)) == colour;
            // A hit after a miss opens a new counter, so runs.back() exists whenever a hit is
            // counted. Miss, hit, hit, miss, hit gives {2, 1}.
            if (hit && !inside)
                runs.push_back(0);
            if (hit)
                ++runs.back();
            inside = hit;
        }
        return runs;
    };
    const QImage hint = paint({CanState{6, 2, 0}, false});
    const std::vector<int> orange = runsUp(hint, hinted, clHintOrange);
    const std::vector<int> teal = runsUp(hint, other, clTeal);
    // One run means a single ring crossed on the way up. Asserted, not expected, because the
    // comparison below reads element 0 of both lists.
    ASSERT_EQ(orange.size(), 1u);
    ASSERT_EQ(teal.size(), 1u);
    EXPECT_GT(orange[0], teal[0]); // wider than the other targets' rings
    // The hint's colour replaces the target's teal instead of being drawn beside it, and the
    // current state's ring keeps its own colour.
    EXPECT_TRUE(runsUp(hint, hinted, clTeal).empty());
    EXPECT_EQ(at(hint, current + QPoint(0, kCurrentRingRadius)), clFuchsia);

    const QImage solved = paint({std::nullopt, true});
    const std::vector<int> green = runsUp(solved, current, clSolvedGreen);
    ASSERT_EQ(green.size(), 2u);                                 // two rings
    // The inner ring is compared, as runs come nearest first. The usual width is taken from the
    // hint picture, where the state is not solved; at(0) throws should that ring be missing.
    EXPECT_GT(green[0], runsUp(hint, current, clFuchsia).at(0)); // wider than the usual one
    EXPECT_TRUE(runsUp(solved, current, clFuchsia).empty());
}

// The rings never cover a corner letter: wherever they lie, the letters' glyphs show as in the
// diagram without them.
struct CornerCase
{
    CanState current;
    GameMarkNotes notes;
};

// The state, then "_Hinted" and the hinted state or "_Solved" as the notes say.
std::string cornerCaseName(const CornerCase &c)
{
    // {8, 0, 0} and {0, 8, 0} each occur twice among the cases, so the suffixes are what keeps the
    // test names unique, as GoogleTest requires.
    std::string name = stateName(c.current);
    if (c.notes.hinted)
        name += "_Hinted" + stateName(*c.notes.hinted);
    if (c.notes.solved)
        name += "_Solved";
    return name;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CornerCase; failures then show the name instead of raw bytes.
void PrintTo(const CornerCase &c, std::ostream *os)
{
    *os << cornerCaseName(c);
}

class CornerLetterTest : public testing::TestWithParam<CornerCase>
{
};

// Draws the diagram twice, with and without the marks, and compares the two pixel by pixel inside
// each letter's box.
TEST_P(CornerLetterTest, RingsLeaveTheLettersAsTheyAre)
{
    ensureGuiApplication();
    const auto &[current, notes] = GetParam();
    // Each can holds the whole 8; with a smaller B, say 5, {0, 8, 0} could not be reached.
    const DiagramVolumes volumes{8, 8, 8, 4};
    // Every corner is a state: the start (A), all in B, all in C.
    const std::vector<CanState> corners{{8, 0, 0}, {0, 8, 0}, {0, 0, 8}};
    // The current corner is left out, so it gets the current state's ring and the other two get
    // target rings: all three letters have a ring near them.
    std::vector<CanState> targets;
    for (const CanState &corner : corners) {
        if (corner != current)
            targets.push_back(corner);
    }
    const auto render = [&](bool marks) {
        QImage image(kPaintBox, QImage::Format_RGB32);
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        DiagramOverlay overlay;
        // Without marks the overlay stays empty and the bare diagram is drawn. With them the rings
        // use the geometry that paintDiagram hands over.
        if (marks)
            overlay = [&](Canvas &c, const LatticeGeometry &g) {
                paintGameMarks(c, g, current, targets, notes);
            };
        paintDiagram(canvas, toSize(kPaintBox), volumes, nullptr, {}, overlay);
        return image;
    };
    const QImage plain = render(false);
    const QImage marked = render(true);
    // Guards the comparison below, which would pass trivially if the overlay drew nothing.
    EXPECT_NE(plain, marked);
    // This canvas only serves cornerLetters; its single pixel is never looked at.
    QImage measure(1, 1, QImage::Format_RGB32);
    QPainter measurer(&measure);
    PainterCanvas canvas(measurer);
    for (const CornerLetter &letter :
         cornerLetters(canvas, LatticeGeometry(toSize(kPaintBox), volumes.capA))) {
        SCOPED_TRACE(letter.text);
        // The box's two lowest rows are not compared, so a ring may touch them. The assertion
        // stops at the first differing pixel instead of reporting every one.
        for (int y = letter.at.y; y < letter.at.y + letter.size.height - 2; ++y)
            for (int x = letter.at.x; x < letter.at.x + letter.size.width; ++x)
                ASSERT_EQ(at(marked, {x, y}), at(plain, {x, y})) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(EachCorner, CornerLetterTest,
                         testing::Values(CornerCase{{8, 0, 0}, {}}, CornerCase{{0, 8, 0}, {}},
                                         CornerCase{{0, 0, 8}, {}},
                                         CornerCase{{8, 0, 0}, {CanState{0, 8, 0}, false}},
                                         CornerCase{{0, 8, 0}, {std::nullopt, true}},
                                         CornerCase{{0, 0, 8}, {std::nullopt, true}}),
                         [](const testing::TestParamInfo<CornerCase> &info) {
                             return cornerCaseName(info.param);
                         });

// The liquid's pixels in each third of the picture, from the bottom of the cans up.
std::array<int, 3> liquidHeights(const QImage &image)
{
    std::array<int, 3> heights{};
    for (int i = 0; i < 3; ++i) {
        // The middle column of each third: at a width of 217 these are x = 36, 108 and 180. Only
        // exact clAqua counts, so blended edge pixels are left out.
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
    // The cases cover empty cans, a first can smaller than the others, and volumes at the 32-bit
    // limit, where 1 and 4 units stand beside 2147483642.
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
        // Measured from the picture itself, so the test needs no layout sizes. For {3, 2, 3} the
        // first of the equal maxima, A, sets it: 60 pixels there would ask for 40 in B, give or
        // take 2. No case is all empty, so the divisor is not zero.
        const double scale = double(heights[fullest]) / double(contents[fullest]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(heights[i] == 0, contents[i] == 0) << "can " << i;
            // At the largest volumes a true scale would leave 1 unit far below a pixel, yet the
            // check above wants it visible, so proportion is tested for small cans only.
            if (c.caps.A < 100) {
                EXPECT_NEAR(heights[i], scale * double(contents[i]), 2.0) << "can " << i;
            }
        }
    }
}

TEST(CansPictureTest, FramesTheCanThatHoldsTheGoal)
{
    ensureGuiApplication();
    const auto greenIn = [](const QImage &image, int third) {
        // The integer bounds meet without gap or overlap: a width of 217 splits into columns 0 to
        // 71, 72 to 143 and 144 to 216.
        for (int y = 0; y < image.height(); ++y)
            for (int x = third * image.width() / 3; x < (third + 1) * image.width() / 3; ++x)
                if (at(image, {x, y}) == clReachedGreen)
                    return true;
        return false;
    };
    // The contents are the same both times, so the frame must follow from the goal passed in, not
    // from B holding 4.
    for (const bool won : {false, true}) {
        QImage image(217, 112, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            PainterCanvas canvas(painter);
            paintCans(canvas, toSize(image.size()), {8, 5, 3}, {1, 4, 3},
                      won ? std::optional<std::int32_t>(4) : std::nullopt);
        }
        EXPECT_FALSE(greenIn(image, 0));
        EXPECT_EQ(greenIn(image, 1), won); // B holds the goal 4
        EXPECT_FALSE(greenIn(image, 2));
    }
}

} // namespace
