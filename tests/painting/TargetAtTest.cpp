// Where a click on the diagram lands among the game's targets.

#include "CaseNames.h"
#include "GameMarks.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using testsupport::PrintTo;

constexpr Size kPaintBox{713, 685};

struct ClickCase
{
    const char *name;
    std::int32_t capA;
    std::vector<CanState> targets;
    Point offset; // from the first target's point
    std::optional<std::size_t> hit;
};

class TargetAtTest : public testing::TestWithParam<ClickCase>
{
};

TEST_P(TargetAtTest, TakesTheNearestWithinTheRadius)
{
    const ClickCase &c = GetParam();
    const LatticeGeometry geometry(kPaintBox, c.capA);
    const CanState &first = c.targets.front();
    const Point click = geometry.StatePoint(first.A, first.B) + c.offset;
    EXPECT_EQ(targetAt(geometry, c.targets, click), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, TargetAtTest,
    testing::Values(
        ClickCase{"OnThePoint", 8, {{3, 5, 0}, {5, 0, 3}}, {0, 0}, 0},
        ClickCase{"JustInside", 8, {{3, 5, 0}, {5, 0, 3}}, {12, -16}, 0}, // 20 pixels away
        ClickCase{"JustOutside", 8, {{3, 5, 0}, {5, 0, 3}}, {13, -16}, std::nullopt},
        // (20,0,0) and (19,0,1) lie 30 pixels apart: a click within reach of both takes the
        // nearer.
        ClickCase{"NearerTheOther", 20, {{20, 0, 0}, {19, 0, 1}}, {-9, 16}, 1},
        ClickCase{"NoTargets", 8, {{3, 5, 0}}, {400, 400}, std::nullopt},
        // At the largest volumes neighbouring states share a pixel: the first is taken.
        ClickCase{"SharedPixel", 2147483647, {{2147483646, 1, 0}, {2147483646, 0, 1}}, {0, 0}, 0}),
    testsupport::caseName);

} // namespace
