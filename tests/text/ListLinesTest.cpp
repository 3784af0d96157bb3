// The list lines: made from the solver's values, and read back as the window reads them.

#include "ListLines.h"
#include "NumberReading.h"
#include "StateOutput.h"

#include <gtest/gtest.h>

namespace {

TEST(SolutionLineTest, HasTargetTabAndCount)
{
    EXPECT_EQ(solutionLine({{4, 4, 0}, 7}), "(4,4,0)\t7 Umfüllungen");
    EXPECT_EQ(solutionLine({{2, 1, 0}, 1}), "(2,1,0)\t1 Umfüllungen");
    EXPECT_EQ(solutionLine({{0, 0, 2147483647}, 4294967295u}),
              "(0,0,2147483647)\t4294967295 Umfüllungen");
    // A count that is only a bound says so, and the line still names its target.
    const Solution bound{{1, 4, 3}, 17, false};
    EXPECT_EQ(solutionLine(bound), "(1,4,3)\thöchstens 17 Umfüllungen");
    EXPECT_EQ(readSolutionTarget(solutionLine(bound)), (CanState{1, 4, 3}));
}

TEST(ReadSolutionTargetTest, ReadsPiecesLikeTheListDoes)
{
    struct Case
    {
        std::string line;
        CanState target;
    } cases[] = {
        {"(4,4,0)\t7 Umfüllungen", {4, 4, 0}},
        {"(12,3,0)\t2 Umfüllungen", {12, 3, 0}},
        // Missing separators give empty pieces, which read as 0, and remove nothing.
        {"(4,4,0)", {4, 4, 0}},
        {"(", {0, 0, 0}},
        {"(7\t", {0, 0, 7}},
        {"(x1,2,3)\t", {1, 2, 3}},
        {"(1a,2,3)\t", {1, 2, 3}},
    };
    for (const Case &c : cases) {
        const std::optional<CanState> target = readSolutionTarget(c.line);
        ASSERT_TRUE(target) << c.line;
        EXPECT_EQ(*target, c.target) << c.line;
    }
}

// Such a line names no target: choosing it leaves the step list as it is.
TEST(ReadSolutionTargetTest, LinesNotBeginningWithParenthesisNameNoTarget)
{
    EXPECT_EQ(readSolutionTarget(kNoSolutionLine), std::nullopt);
    EXPECT_EQ(readSolutionTarget(""), std::nullopt);
    EXPECT_EQ(readSolutionTarget(" (4,4,0)\t7 Umfüllungen"), std::nullopt);
}

TEST(ReadSolutionTargetTest, EveryLineReadsBackToItsState)
{
    for (const CanState state : {CanState{0, 0, 0}, CanState{8, 0, 0}, CanState{1, 4, 3},
                                 CanState{2147483647, 2147483647, 2147483647}}) {
        for (const std::uint64_t pours : {std::uint64_t(1), std::uint64_t(4294967297u)})
            EXPECT_EQ(readSolutionTarget(solutionLine({state, pours})), state) << state;
    }
}

TEST(ReadStepLineTest, ReadsPiecesLikeTheListDoes)
{
    struct Case
    {
        std::string line;
        CanState state;
    } cases[] = {
        {"\t3\t5\t0", {3, 5, 0}},
        {"\t2147483647\t0\t0", {2147483647, 0, 0}},
        {"\t3\t5\tgarbage", {3, 5, 0}},
        // Without a TAB after B the piece B is empty and C takes the rest.
        {"\t3\t5", {3, 0, 5}},
        {"\t8", {0, 0, 8}},
        {"", {0, 0, 0}},
        {"\t3x\t5\t0", {3, 5, 0}},
        {"#3\t5\t0", {3, 5, 0}}, // any first character is dropped
        {"\t$3\t0x5\t0", {3, 5, 0}},
        {"\t\t\t", {0, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readStepLine(c.line), c.state) << c.line;
}

TEST(TakePieceTest, CutsAtTheFirstSeparator)
{
    std::string_view rest = "12,3\t4";
    EXPECT_EQ(takePiece(rest, ','), "12");
    EXPECT_EQ(rest, "3\t4");
    EXPECT_EQ(takePiece(rest, ','), ""); // no separator: an empty piece, nothing dropped
    EXPECT_EQ(rest, "3\t4");
    EXPECT_EQ(takePiece(rest, '\t'), "3");
    EXPECT_EQ(rest, "4");
}

} // namespace
