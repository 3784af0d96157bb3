/*
 * Checks the pixel geometry of the triangular picture from the bottom up: first the rounding of
 * ties, then the frame that a paint box leaves for the triangle, then the rows, base points and
 * state points computed from that frame. Much of it uses one 713 by 685 box with capA 8, so pixels
 * from one test can be compared with those of another. Two tables feed the parameterised tests
 * with literal pixels, while the test for large volumes works out its expected values in double.
 * The tests share only constant data and can run in any order.
 */
#include "LatticeGeometry.h"
#include "PaintValuesOutput.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr Size kPaintBox{713, 685};

TEST(RoundHalfEvenTest, HalfWayGoesToTheEvenNeighbour)
{
    EXPECT_EQ(roundHalfEven(213.5), 214);
    EXPECT_EQ(roundHalfEven(470.5), 470);
    EXPECT_EQ(roundHalfEven(652.5), 652);
    EXPECT_EQ(roundHalfEven(59.5), 60);
    // Ties below zero follow the even rule too; rounding away from zero would give -1 here.
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(-1.5), -2);
    EXPECT_EQ(roundHalfEven(513.553), 514);
    // A value just beside a tie is no tie: it goes to the nearer pixel, whichever is even.
    EXPECT_EQ(roundHalfEven(470.49999999), 470);
    EXPECT_EQ(roundHalfEven(470.50000001), 471);
}

TEST(LatticeGeometryTest, PaintBoxOfTheWindow)
{
    const LatticeGeometry g(kPaintBox, 8);
    EXPECT_EQ(g.SideLen, 593); // 652 from the height, but the width leaves only 593
    // 593 × sqrt 3 / 2 = 513.55 rounds to 514. That leaves (685 − 514) / 2 = 85.5 above the
    // triangle, and OriginY drops the half.
    EXPECT_EQ(g.TriHeight, 514);
    EXPECT_EQ(g.OriginX, 60);
    EXPECT_EQ(g.OriginY, 85);
    EXPECT_EQ(g.ApexX, 356);
    EXPECT_EQ(g.apex(), (Point{356, 85}));
    EXPECT_EQ(g.leftBaseCorner(), (Point{60, 599}));
    EXPECT_EQ(g.rightBaseCorner(), (Point{653, 599}));
    EXPECT_TRUE(g.hasTriangle());
}

TEST(LatticeGeometryTest, HeightLimitsATallBox)
{
    const LatticeGeometry g(Size{1000, 400}, 8);
    EXPECT_EQ(g.SideLen, 323); // round(280 × 2 / sqrt 3) = round(323.32)
    EXPECT_EQ(g.TriHeight, 280);
    EXPECT_EQ(g.OriginX, 338);
    EXPECT_EQ(g.OriginY, 60);
    EXPECT_EQ(g.ApexX, 161 + 338); // an odd side puts the apex half a pixel left
}

TEST(LatticeGeometryTest, BoxesTooSmallForTheTriangle)
{
    // The margins take 120 pixels in each direction, so a box of 120 leaves a side of 0, while 122
    // leaves 2.
    EXPECT_FALSE(LatticeGeometry(Size{120, 685}, 8).hasTriangle());
    EXPECT_FALSE(LatticeGeometry(Size{713, 120}, 8).hasTriangle());
    EXPECT_FALSE(LatticeGeometry(Size{0, 0}, 8).hasTriangle());
    EXPECT_TRUE(LatticeGeometry(Size{122, 122}, 8).hasTriangle());
}

struct LatticeRow
{
    // The base points lie i steps of 593 / 8 = 74.125 from a corner: for i = 1, 653 − 74.125 =
    // 578.875 gives 579 and 60 + 74.125 = 134.125 gives 134.
    int i, rowY, leftEnd, rightEnd, baseFromRight, baseFromLeft;
};

std::string rowName(const LatticeRow &r)
{
    return "Row" + std::to_string(r.i);
}

// GoogleTest finds this overload through the namespace of LatticeRow, so it must stay beside the
// type; failures then show the row's name instead of raw bytes.
void PrintTo(const LatticeRow &r, std::ostream *os)
{
    *os << rowName(r);
}

class Volumes8534LatticeTest : public testing::TestWithParam<LatticeRow>
{
};

TEST_P(Volumes8534LatticeTest, RowEndsAndBasePoints)
{
    const LatticeGeometry g(kPaintBox, 8);
    const LatticeRow &r = GetParam();
    EXPECT_EQ(g.RowY(r.i), r.rowY);
    // The ends follow from the rounded height, not from SideLen: in row 8, 356 − 514 / sqrt 3 =
    // 59.24 gives 59, one pixel left of the base corner at 60.
    EXPECT_EQ(g.LeftEnd(r.i), r.leftEnd);
    EXPECT_EQ(g.RightEnd(r.i), r.rightEnd);
    EXPECT_EQ(g.BaseFromRight(r.i), r.baseFromRight);
    EXPECT_EQ(g.BaseFromLeft(r.i), r.baseFromLeft);
}

// Rows 2 and 6 lie half-way between pixel rows (213.5, 470.5), the middle base point half-way
// between 356 and 357.
INSTANTIATE_TEST_SUITE_P(
    Rows, Volumes8534LatticeTest,
    testing::Values(LatticeRow{0, 85, 356, 356, 653, 60}, LatticeRow{1, 149, 319, 393, 579, 134},
                    LatticeRow{2, 214, 282, 430, 505, 208}, LatticeRow{3, 278, 245, 467, 431, 282},
                    LatticeRow{4, 342, 208, 504, 356, 356}, LatticeRow{5, 406, 171, 541, 282, 431},
                    LatticeRow{6, 470, 133, 579, 208, 505}, LatticeRow{7, 535, 96, 616, 134, 579},
                    LatticeRow{8, 599, 59, 653, 60, 653}),
    [](const testing::TestParamInfo<LatticeRow> &info) { return rowName(info.param); });

struct StateCase
{
    int A, B;
    Point point;
};

// GoogleTest needs unique test names of letters, digits and underscores, so a pair of A and B can
// stand in the table only once.
std::string stateCaseName(const StateCase &c)
{
    return "A" + std::to_string(c.A) + "_B" + std::to_string(c.B);
}

void PrintTo(const StateCase &c, std::ostream *os)
{
    *os << stateCaseName(c);
}

class StatePointTest : public testing::TestWithParam<StateCase>
{
};

TEST_P(StatePointTest, Volumes8534)
{
    const StateCase &c = GetParam();
    // A sets the row and B the steps to the right of its left end. For (3,5), y = 85 + 5 × 64.25 =
    // 406.25 and x = 356 − 5 × 37.0625 + 5 × 74.125 = 541.31, which gives (541, 406).
    EXPECT_EQ(LatticeGeometry(kPaintBox, 8).StatePoint(c.A, c.B), c.point);
}

// The eight steps of the solution (4,4,0), the corners (59.5 and 652.5 go to the even pixel),
// a point a pixel off its lattice lines, and the two points on the half-way row 470.5.
INSTANTIATE_TEST_SUITE_P(States, StatePointTest,
                         testing::Values(StateCase{8, 0, {356, 85}}, StateCase{3, 5, {541, 406}},
                                         StateCase{3, 2, {319, 406}}, StateCase{6, 2, {430, 214}},
                                         StateCase{6, 0, {282, 214}}, StateCase{1, 5, {467, 535}},
                                         StateCase{1, 4, {393, 535}}, StateCase{4, 4, {504, 342}},
                                         StateCase{0, 0, {60, 599}}, StateCase{0, 8, {652, 599}},
                                         StateCase{0, 7, {578, 599}}, StateCase{2, 3, {356, 470}},
                                         StateCase{2, 5, {504, 470}}),
                         [](const testing::TestParamInfo<StateCase> &info) {
                             return stateCaseName(info.param);
                         });

// With capA near 2^31, k × TriHeight and k × SideLen pass 2^31 already for small k; in 32 bits
// the rows would wrap to the wrong side of the picture.
TEST(LatticeGeometryTest, LargeVolumesStayInsideTheTriangle)
{
    constexpr std::int32_t capA = 2147483647;
    const LatticeGeometry g(kPaintBox, capA);
    for (const std::int64_t k : {std::int64_t(5000000), std::int64_t(capA) / 2,
                                 std::int64_t(capA) - 1, std::int64_t(capA)}) {
        const double exactDepth = double(k) * 514.0 / capA;
        EXPECT_EQ(g.RowY(k), std::lround(85 + exactDepth)) << k;
        EXPECT_EQ(g.LeftEnd(k), std::lround(356 - exactDepth / std::sqrt(3.0))) << k;
        // lround takes ties away from zero, but none occurs here: at capA / 2 the step is just
        // under 296.5, so this sum rounds to 356 and the difference below to 357.
        EXPECT_EQ(g.BaseFromLeft(k), std::lround(60 + double(k) * 593.0 / capA)) << k;
        EXPECT_EQ(g.BaseFromRight(k), std::lround(653 - double(k) * 593.0 / capA)) << k;
    }
    EXPECT_EQ(g.StatePoint(0, capA), (Point{652, 599}));
    EXPECT_EQ(g.StatePoint(capA, 0), (Point{356, 85}));
    EXPECT_EQ(g.StatePoint(capA / 2, capA / 2), (Point{504, 342}));
    EXPECT_EQ(g.StatePoint(0, 0), (Point{60, 599}));
}

TEST(LatticeGeometryTest, PointsOfStatesNoRunWritesStayInRange)
{
    const LatticeGeometry g(kPaintBox, 1);
    // The row would lie about 2^31 × 514 pixels down, more than 32 bits hold, so only large
    // positive coordinates are asked for, not exact ones.
    const Point far = g.StatePoint(-2147483647 - 1, 2147483647);
    EXPECT_GT(far.x, 1000000);
    EXPECT_GT(far.y, 1000000);
}

} // namespace
