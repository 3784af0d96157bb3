// The one place that gives the list and the steps of a kind: each kind gets its own list and
// its own ways, told apart by puzzles where the fixed runs take longer or miss a state.

#include "ListKind.h"
#include "CaseNames.h"
#include "Pour.h"
#include "StateOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

struct KindCase
{
    std::string name;
    ListKind kind;
    Capacities caps;
    std::int32_t goal;
    CanState target;
    std::optional<std::uint64_t> pours; // the target's line, nothing when the list leaves it out
};

class ListKindTest : public testing::TestWithParam<KindCase>
{
};

std::optional<std::uint64_t> listedPours(SolutionSequence &list, const CanState &target)
{
    while (const std::optional<Solution> line = list.next()) {
        if (line->state == target)
            return line->pours;
    }
    return std::nullopt;
}

TEST_P(ListKindTest, GivesTheListAndTheStepsOfItsKind)
{
    const KindCase &c = GetParam();
    const std::unique_ptr<SolutionSequence> list =
        solutionList(c.kind, c.caps.A, c.caps.B, c.caps.C, c.goal);
    ASSERT_TRUE(list);
    EXPECT_EQ(listedPours(*list, c.target), c.pours);

    const std::unique_ptr<StepSequence> steps =
        listSteps(c.kind, c.caps.A, c.caps.B, c.caps.C, c.target);
    if (c.pours) {
        ASSERT_TRUE(steps);
        ASSERT_EQ(steps->size(), *c.pours + 1);
        EXPECT_EQ(steps->state(0), (CanState{c.caps.A, 0, 0}));
        EXPECT_EQ(steps->state(*c.pours), c.target);
    } else if (c.kind == ListKind::FixedRuns) {
        // The shorter run, which never meets the target.
        ASSERT_TRUE(steps);
        for (std::uint64_t i = 0; i < steps->size(); ++i)
            EXPECT_NE(steps->state(i), c.target) << "step " << i;
    } else {
        EXPECT_FALSE(steps);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, ListKindTest,
    testing::Values(
        // (0,5,2): A into C, A into B over all pours; the fixed runs go round the cycle.
        KindCase{"FixedRunsLonger", ListKind::FixedRuns, {7, 5, 3}, 2, {0, 5, 2}, 5},
        KindCase{"ShortestWaysShorter", ListKind::ShortestWays, {7, 5, 3}, 2, {0, 5, 2}, 2},
        // (4,1,0) lies on the second cycle, which neither fixed run walks.
        KindCase{"FixedRunsMiss", ListKind::FixedRuns, {5, 4, 2}, 1, {4, 1, 0}, std::nullopt},
        KindCase{"ShortestWaysReach", ListKind::ShortestWays, {5, 4, 2}, 1, {4, 1, 0}, 4},
        // No can empty or full: no pours reach it.
        KindCase{
            "FixedRunsOffTheBorder", ListKind::FixedRuns, {8, 5, 3}, 2, {4, 2, 2}, std::nullopt},
        KindCase{"ShortestWaysOffTheBorder",
                 ListKind::ShortestWays,
                 {8, 5, 3},
                 2,
                 {4, 2, 2},
                 std::nullopt}),
    testsupport::caseName);

// The row of the first line with the fewest pours, read from the whole list.
std::optional<std::uint64_t> scannedFewestRow(SolutionSequence &list)
{
    std::optional<std::uint64_t> fewest;
    std::uint64_t least = 0;
    for (std::uint64_t row = 0; const std::optional<Solution> line = list.next(); ++row) {
        if (!fewest || line->pours < least) {
            fewest = row;
            least = line->pours;
        }
    }
    return fewest;
}

const char *kindName(ListKind kind)
{
    return kind == ListKind::FixedRuns ? "FixedRuns" : "ShortestWays";
}

// How many lines fewestPoursRow reads one by one; nothing for its default.
struct ScanCase
{
    ListKind kind;
    std::optional<std::uint64_t> scanned;
};

void PrintTo(const ScanCase &c, std::ostream *os)
{
    *os << kindName(c.kind) << " scanned " << (c.scanned ? std::to_string(*c.scanned) : "default");
}

class FewestPoursRowTest : public testing::TestWithParam<ScanCase>
{
};

// Every small triple, capacities above capA among them, and every goal up to capA + 1: the row
// agrees with the whole list. With one line read or none, every non-empty list is longer than
// that, so the lookup of the start state and the one-pour states answers, and where none of them
// holds the goal the rest of the list is read.
TEST_P(FewestPoursRowTest, AgreesWithTheWholeList)
{
    const ScanCase &c = GetParam();
    for (std::int32_t a = 1; a <= 14; ++a) {
        for (std::int32_t b = 1; b <= a + 3; ++b) {
            for (std::int32_t cc = 1; cc <= a + 3; ++cc) {
                for (std::int32_t goal = 1; goal <= a + 1; ++goal) {
                    const std::optional<std::uint64_t> row =
                        c.scanned ? fewestPoursRow(c.kind, a, b, cc, goal, *c.scanned)
                                  : fewestPoursRow(c.kind, a, b, cc, goal);
                    ASSERT_EQ(row, scannedFewestRow(*solutionList(c.kind, a, b, cc, goal)))
                        << a << "," << b << "," << cc << " goal " << goal;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SmallVolumes, FewestPoursRowTest,
    testing::Values(ScanCase{ListKind::FixedRuns, std::nullopt}, ScanCase{ListKind::FixedRuns, 1},
                    ScanCase{ListKind::FixedRuns, 0},
                    ScanCase{ListKind::ShortestWays, std::nullopt},
                    ScanCase{ListKind::ShortestWays, 1}, ScanCase{ListKind::ShortestWays, 0}),
    [](const testing::TestParamInfo<ScanCase> &info) {
        const ScanCase &c = info.param;
        return std::string(kindName(c.kind)) + "_" +
               (c.scanned ? "Scanned" + std::to_string(*c.scanned) : std::string("DefaultScan"));
    });

// What keeps fewestPoursRow from reading a long list: beyond the dozen boundary states a list
// only grows along a whole edge, and such a list always has a line with at most one pour (the
// start state or a state one pour from it, the three it looks up).
TEST(FewestPoursRowClaimTest, LongListsHaveALineOfAtMostOnePour)
{
    for (const ListKind kind : {ListKind::FixedRuns, ListKind::ShortestWays}) {
        for (std::int32_t a = 1; a <= 14; ++a) {
            for (std::int32_t b = 1; b <= a + 3; ++b) {
                for (std::int32_t c = 1; c <= a + 3; ++c) {
                    for (std::int32_t goal = 1; goal <= a + 1; ++goal) {
                        const std::unique_ptr<SolutionSequence> list =
                            solutionList(kind, a, b, c, goal);
                        std::vector<Solution> lines;
                        while (const std::optional<Solution> line = list->next())
                            lines.push_back(*line);
                        if (lines.size() <= 12)
                            continue;
                        const std::int32_t listedB = std::min(b, a);
                        const std::int32_t listedC = std::min(c, a);
                        const std::vector<CanState> fewPours{
                            {a, 0, 0}, {a - listedB, listedB, 0}, {a - listedC, 0, listedC}};
                        const bool held = std::any_of(
                            lines.begin(), lines.end(), [&fewPours](const Solution &line) {
                                return line.pours <= 1 &&
                                       std::find(fewPours.begin(), fewPours.end(), line.state) !=
                                           fewPours.end();
                            });
                        EXPECT_TRUE(held) << kindName(kind) << " " << a << "," << b << "," << c
                                          << " goal " << goal << ": " << lines.size() << " lines";
                    }
                }
            }
        }
    }
}

// The largest volumes, where a list can hold a billion lines: the row's line is the state one
// pour or none from the start that the volumes call for, and no line among the first thousand
// has fewer pours or as few before it. Read with the default and with no line read one by one.
struct WideCase
{
    ListKind kind;
    Capacities caps;
    std::int32_t goal;
    Solution fewest;
};

void PrintTo(const WideCase &c, std::ostream *os)
{
    *os << kindName(c.kind) << " " << c.caps.A << "," << c.caps.B << "," << c.caps.C << " goal "
        << c.goal;
}

class FewestPoursRowWideTest : public testing::TestWithParam<WideCase>
{
};

TEST_P(FewestPoursRowWideTest, FindsTheFewestPoursAtOnce)
{
    const WideCase &c = GetParam();
    for (const std::optional<std::uint64_t> scanned :
         {std::optional<std::uint64_t>(), std::optional<std::uint64_t>(0)}) {
        SCOPED_TRACE(scanned ? "no line scanned" : "default scan");
        const std::optional<std::uint64_t> row =
            scanned ? fewestPoursRow(c.kind, c.caps.A, c.caps.B, c.caps.C, c.goal, *scanned)
                    : fewestPoursRow(c.kind, c.caps.A, c.caps.B, c.caps.C, c.goal);
        ASSERT_TRUE(row);

        const std::unique_ptr<SolutionSequence> atRow =
            solutionList(c.kind, c.caps.A, c.caps.B, c.caps.C, c.goal);
        ASSERT_EQ(atRow->skip(*row), *row);
        EXPECT_EQ(atRow->next(), c.fewest);

        const std::unique_ptr<SolutionSequence> first =
            solutionList(c.kind, c.caps.A, c.caps.B, c.caps.C, c.goal);
        for (std::uint64_t i = 0; i < 1000; ++i) {
            const std::optional<Solution> line = first->next();
            if (!line)
                break;
            if (i < *row)
                EXPECT_GT(line->pours, c.fewest.pours) << "row " << i << ": " << *line;
            else
                EXPECT_GE(line->pours, c.fewest.pours) << "row " << i << ": " << *line;
        }
    }
}

constexpr std::int32_t kMax = 2147483647;

INSTANTIATE_TEST_SUITE_P(
    LargestVolumes, FewestPoursRowWideTest,
    testing::Values(
        // goal = capB, a short list: the pour of A into B.
        WideCase{ListKind::FixedRuns, {kMax, kMax - 1, 2}, kMax - 1, {{1, kMax - 1, 0}, 1}},
        WideCase{ListKind::ShortestWays, {kMax, kMax - 1, 2}, kMax - 1, {{1, kMax - 1, 0}, 1}},
        // goal = capC: the whole edge C full, a billion lines and more.
        WideCase{ListKind::FixedRuns, {kMax, kMax - 1, 2}, 2, {{kMax - 2, 0, 2}, 1}},
        WideCase{ListKind::ShortestWays, {kMax, kMax - 1, 2}, 2, {{kMax - 2, 0, 2}, 1}},
        // goal = capB: the whole edge B full, a billion lines.
        WideCase{ListKind::FixedRuns, {kMax, 2, kMax - 1}, 2, {{kMax - 2, 2, 0}, 1}},
        WideCase{ListKind::ShortestWays, {kMax, 2, kMax - 1}, 2, {{kMax - 2, 2, 0}, 1}},
        // 66 lines, two past the default scan.
        WideCase{ListKind::FixedRuns,
                 {2000000000, 123456789, 1987654321},
                 123456789,
                 {{1876543211, 123456789, 0}, 1}},
        WideCase{ListKind::ShortestWays,
                 {2000000000, 123456789, 1987654321},
                 123456789,
                 {{1876543211, 123456789, 0}, 1}},
        // Both one-pour states hold the goal, in a billion lines: the one with more in A comes
        // first.
        WideCase{ListKind::FixedRuns,
                 {kMax, 1073741824, 1073741823},
                 1073741823,
                 {{1073741824, 0, 1073741823}, 1}},
        WideCase{ListKind::ShortestWays,
                 {kMax, 1000000000, 1147483647},
                 1000000000,
                 {{1147483647, 1000000000, 0}, 1}},
        // goal = capA: the start state with no pour over all pours; the fixed runs list it with
        // the whole cycle, so the pour of A into B, a row further, has the fewest.
        WideCase{ListKind::FixedRuns, {kMax, kMax, 2}, kMax, {{0, kMax, 0}, 1}},
        WideCase{ListKind::ShortestWays, {kMax, kMax, 2}, kMax, {{kMax, 0, 0}, 0}},
        // capB above capA counts as capA over all pours.
        WideCase{ListKind::ShortestWays, {kMax - 1, kMax, 3}, kMax - 1, {{kMax - 1, 0, 0}, 0}}),
    [](const testing::TestParamInfo<WideCase> &info) {
        const WideCase &c = info.param;
        return std::string(kindName(c.kind)) + "_A" + std::to_string(c.caps.A) + "_B" +
               std::to_string(c.caps.B) + "_C" + std::to_string(c.caps.C) + "_Goal" +
               std::to_string(c.goal);
    });

} // namespace
