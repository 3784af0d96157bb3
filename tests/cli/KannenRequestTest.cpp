/*
 * Checks how command lines turn into a KannenRequest or a UsageError, that render arguments and
 * puzzle lists survive a round trip through text, and that the machine-readable output lines come
 * out byte for byte. Two parameterised suites carry the parsing cases: one compares the parsed
 * request with an expected one, the other looks for a fragment of the error text. Both pass their
 * arguments through one helper that puts the program name in front. Expected requests are built
 * from a default-constructed KannenRequest, so what a case leaves unset is expected to keep its
 * default.
 */
#include "KannenRequest.h"
#include "CaseNames.h"
#include "MachineLines.h"
#include "RenderJob.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testsupport::PrintTo;

using testing::HasSubstr;

// Takes the words typed after the program name. The list is a copy, so the name can be inserted as
// element 0, as in argv, without touching the test parameter.
std::variant<KannenRequest, UsageError> read(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "kannen");
    return readKannenArguments(arguments);
}

// Sets just the four volumes. Action, list and pick stay at their defaults, which is what a
// command line of four bare numbers must give.
KannenRequest solve(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t goal)
{
    KannenRequest request;
    request.capA = a;
    request.capB = b;
    request.capC = c;
    request.goal = goal;
    return request;
}

// The goal is 1 although the command line has no goal, and the list is ShortestWays even without
// --shortest. A parser that left either at another value would fail the Distances cases.
KannenRequest distances(std::int32_t a, std::int32_t b, std::int32_t c, bool json = false)
{
    KannenRequest request = solve(a, b, c, 1);
    request.action = KannenRequest::Action::Distances;
    request.list = ListKind::ShortestWays;
    request.json = json;
    return request;
}

// The shortest and json choices are stored twice, in the request itself and in its find part, and
// the parser has to fill both. A jobs value of 0 stands for a command line without --jobs, since a
// typed 0 is refused.
KannenRequest find(std::int32_t largest, std::uint64_t fewest, std::uint64_t most,
                   unsigned jobs = 0, bool shortest = false, bool json = false)
{
    KannenRequest request;
    request.action = KannenRequest::Action::Find;
    request.list = shortest ? ListKind::ShortestWays : ListKind::FixedRuns;
    request.json = json;
    // Filled by position: fewest and most have the same type, so swapping them would still
    // compile. The inner braces leave out withoutMirrors, which keeps its default until a case
    // changes it.
    request.find = {{largest, fewest, most}, shortest, json, jobs};
    return request;
}

// Works on a copy and returns it, so a case can state its difference from a base request in one
// expression. The change must take its argument by reference, or its edit would be lost.
template<typename Change> KannenRequest with(KannenRequest request, Change change)
{
    change(request);
    return request;
}

// One accepted command line, without the program name, and the complete request it must give.
struct ReadCase
{
    const char *name;
    std::vector<std::string> arguments;
    KannenRequest request;
};

// Its tests run as Forms/ReadArgumentsTest. The plain TEST further down that shares the name forms
// a suite of its own and does not use this fixture.
class ReadArgumentsTest : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadArgumentsTest, GivesTheRequest)
{
    const auto result = read(GetParam().arguments);
    // The streamed part is evaluated just when the assertion fails, so std::get<UsageError> is not
    // reached while the result holds a request, where it would throw. On failure the test returns
    // here, before the next std::get.
    ASSERT_TRUE(std::holds_alternative<KannenRequest>(result))
        << std::get<UsageError>(result).message;
    EXPECT_EQ(std::get<KannenRequest>(result), GetParam().request);
}

// The upper bound expected when no end is given: both a missing --pours and an open range such as
// "4-" lead to it.
constexpr std::uint64_t kAny = std::numeric_limits<std::uint64_t>::max();

// Options may have one dash or two, and take a value after "=" or from the next word. Numbers may
// be hexadecimal with 0x or $: "$A-" gives a range from 10 without an end. A range "4-9" gives 4
// and 9, while the single count "0" gives 0 for both ends. Help is accepted although just one
// volume is present.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadArgumentsTest,
    testing::Values(
        ReadCase{"Volumes", {"8", "5", "3", "4"}, solve(8, 5, 3, 4)},
        ReadCase{"SingleDashOption",
                 {"8", "5", "3", "4", "-pick", "2"},
                 with(solve(8, 5, 3, 4), [](auto &r) { r.pick = 2; })},
        ReadCase{"OptionsBetweenVolumes",
                 {"8", "--json", "5", "--pick=3", "3", "--shortest", "4"},
                 with(solve(8, 5, 3, 4),
                      [](auto &r) {
                          // The value 3 is attached to --pick, so the separate word "3" after it
                          // is still capC. With the options taken out, the volumes remain 8, 5, 3,
                          // 4 in typed order.
                          r.pick = 3;
                          r.json = true;
                          r.list = ListKind::ShortestWays;
                      })},
        // Line numbers have 64 bits: a list can pass 2^31 lines.
        ReadCase{"PickPast32Bits",
                 {"8", "5", "3", "4", "--pick", "4294967296"},
                 with(solve(8, 5, 3, 4), [](auto &r) { r.pick = 4294967296u; })},
        ReadCase{"HexPickOf64Bits",
                 {"8", "5", "3", "4", "--pick", "0xFFFFFFFFFFFFFFFF"},
                 with(solve(8, 5, 3, 4), [](auto &r) { r.pick = UINT64_MAX; })},
        ReadCase{"LastPickCounts",
                 {"8", "5", "3", "4", "--pick", "1", "--pick", "2"},
                 with(solve(8, 5, 3, 4), [](auto &r) { r.pick = 2; })},
        ReadCase{"OptionWordAfterDoubleDashIsAVolume",
                 {"--pick", "1", "--", "8", "5", "3", "4"},
                 with(solve(8, 5, 3, 4), [](auto &r) { r.pick = 1; })},
        ReadCase{"Image",
                 {"8", "5", "3", "4", "--image", "-d.PNG", "--size", "20X10"},
                 with(solve(8, 5, 3, 4),
                      [](auto &r) {
                          // The word after --image is its value even with a leading dash, and its
                          // upper-case letters are kept. The size accepts a capital X between
                          // width and height.
                          r.imagePath = "-d.PNG";
                          r.imageSize = {20, 10};
                      })},
        ReadCase{"HelpWinsOverVersion",
                 {"--version", "-h", "8"},
                 with(KannenRequest{}, [](auto &r) { r.action = KannenRequest::Action::Help; })},
        // Three capacities, as given: one above capA is cut down by the listing.
        ReadCase{"Distances", {"8", "5", "3", "--distances"}, distances(8, 5, 3)},
        ReadCase{"DistancesJsonBetweenVolumes",
                 {"$8", "--json", "9", "-distances", "2147483647"},
                 distances(8, 9, 2147483647, true)},
        ReadCase{"DistancesAreTheShortestWays",
                 {"--shortest", "8", "5", "3", "--distances"},
                 distances(8, 5, 3)},
        ReadCase{"FindDefaults", {"--find"}, find(15, 1, kAny)},
        ReadCase{"FindBounds",
                 {"--find", "--max-capacity", "200", "--pours=4-9", "--jobs", "3"},
                 find(200, 4, 9, 3)},
        ReadCase{"FindOnePourCount", {"-find", "-pours", "0"}, find(15, 0, 0)},
        ReadCase{"FindPoursWithoutEnd", {"--find", "--pours", "4-"}, find(15, 4, kAny)},
        ReadCase{"FindWithoutMirrors",
                 {"--no-mirrors", "--find", "--pours=$A-"},
                 with(find(15, 10, kAny), [](auto &r) { r.find.query.withoutMirrors = true; })},
        ReadCase{"FindShortestJson",
                 {"--json", "--find", "--shortest"},
                 find(15, 1, kAny, 0, true, true)}),
    testsupport::caseName);

// One refused command line and a piece of the message it must produce. A piece that ends in " ("
// also pins where the list of option names stops, so "--line=2" has to be reported without its
// value.
struct RejectCase
{
    const char *name;
    std::vector<std::string> arguments;
    std::string message;
};

class RejectArgumentsTest : public testing::TestWithParam<RejectCase>
{
};

TEST_P(RejectArgumentsTest, SaysWhy)
{
    const auto result = read(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(result));
    // A fragment is enough because the message can go on, for instance with the call syntax in
    // brackets.
    EXPECT_THAT(std::get<UsageError>(result).message, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RejectArgumentsTest,
    testing::Values(
        // Options go by whole names: a beginning of one name, or of two, is an unknown option,
        // and it takes no value, so the word after it is read on its own.
        RejectCase{
            "BeginningOfAName", {"8", "5", "3", "4", "--pi", "1"}, "unbekannte Option '--pi'"},
        RejectCase{
            "BeginningOfTwoNames", {"8", "5", "3", "4", "-p", "1"}, "unbekannte Option '-p'"},
        RejectCase{"BeginningOfAFlag", {"8", "5", "3", "4", "-vers"}, "unbekannte Option '-vers'"},
        RejectCase{
            "BeginningTakesNoValue", {"--pi", "--x", "8"}, "unbekannte Optionen: '--pi', '--x'"},
        // Each unknown option is named as typed (one dash or two, without its value) and quoted,
        // so a name that is a word of its own reads as the option it is.
        RejectCase{"TwoUnknown", {"--x", "-y=1", "8"}, "unbekannte Optionen: '--x', '-y' ("},
        RejectCase{"TwoUnknownWords", {"--see", "-x", "8"}, "unbekannte Optionen: '--see', '-x' ("},
        RejectCase{
            "UnknownWithValue", {"8", "5", "3", "4", "--line=2"}, "unbekannte Option '--line' ("},
        RejectCase{"UnknownAfterKnown",
                   {"8", "5", "3", "4", "--json", "--Json"},
                   "unbekannte Option '--Json' ("},
        RejectCase{"UnknownLongName",
                   {"--" + std::string(60, 'y')},
                   "unbekannte Option '--" + std::string(38, 'y') + "...' ("},
        RejectCase{"UnknownControlCharacter",
                   {"8", "5", "3", "4", "-\t"},
                   "unbekannte Option '-\\u0009' ("},
        RejectCase{"ValueErrorFirst", {"--x", "--json=1"}, "unerwarteter Wert nach '--json'"},
        RejectCase{"MissingValue", {"--find", "--jobs"}, "Wert fehlt nach '--jobs'"},
        RejectCase{"FindWithVolumes",
                   {"--find", "8"},
                   "unerwartetes Argument '8' (Aufruf: kannen --find [--max-capacity N] "
                   "[--pours VON[-BIS]] [--no-mirrors] [--shortest] [--json] [--jobs N])"},
        RejectCase{"FindWithPick", {"--find", "--pick", "1"}, "--pick geht nicht mit --find"},
        RejectCase{"FindWithWorksheet",
                   {"--find", "--worksheet", "w.pdf"},
                   "--worksheet geht nicht mit --find"},
        RejectCase{"JobsWithoutFind", {"8", "5", "3", "4", "--jobs", "2"}, "--jobs geht nur"},
        RejectCase{"CapacityZero", {"--find", "--max-capacity", "0"}, "--max-capacity: '0'"},
        RejectCase{"CapacityTooLarge", {"--find", "--max-capacity", "201"}, "'201'"},
        RejectCase{"PoursFalling", {"--find", "--pours", "9-4"}, "--pours: '9-4'"},
        RejectCase{"PoursNegative", {"--find", "--pours", "-4"}, "--pours: '-4'"},
        RejectCase{"PoursFrom", {"--find", "--pours", "-"}, "--pours: '-'"},
        RejectCase{"PoursEndOnly", {"--find", "--pours", "4--"}, "--pours: '4--'"},
        RejectCase{"NoMirrorsWithoutFind",
                   {"8", "5", "3", "4", "--no-mirrors"},
                   "--no-mirrors geht nur mit --find"},
        RejectCase{"NoMirrorsWithDistances",
                   {"8", "5", "3", "--distances", "--no-mirrors"},
                   "--no-mirrors geht nicht mit --distances"},
        RejectCase{"DistancesWithGoal",
                   {"8", "5", "3", "4", "--distances"},
                   "unerwartetes Argument '4' (Aufruf: kannen CAPA CAPB CAPC --distances "
                   "[--json])"},
        RejectCase{"DistancesWithoutCapC", {"8", "5", "--distances"}, "Argument CAPC fehlt"},
        RejectCase{"DistancesBadVolume", {"8", "0", "3", "--distances"}, "CAPB: '0'"},
        RejectCase{"DistancesWithPick",
                   {"8", "5", "3", "--distances", "--pick", "1"},
                   "--pick geht nicht mit --distances"},
        RejectCase{"DistancesWithImage",
                   {"8", "5", "3", "--distances", "--image", "d.png"},
                   "--image geht nicht mit --distances"},
        RejectCase{"DistancesWithJobs",
                   {"8", "5", "3", "--distances", "--jobs", "2"},
                   "--jobs geht nicht mit --distances"},
        RejectCase{
            "DistancesWithFind", {"--find", "--distances"}, "--distances geht nicht mit --find"},
        RejectCase{"JobsZero", {"--find", "--jobs", "0"}, "--jobs: '0'"},
        RejectCase{"JobsTooMany", {"--find", "--jobs", "1025"}, "--jobs: '1025'"}),
    testsupport::caseName);

// Options count anywhere among the arguments, also where POSIXLY_CORRECT asks to stop at the
// first argument.
TEST(ReadArgumentsTest, SameUnderPosixlyCorrect)
{
    // The last argument makes setenv replace a value that is already in the environment.
    setenv("POSIXLY_CORRECT", "1", 1);
    const auto result = read({"8", "5", "3", "4", "--pick", "1"});
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // variable set for later tests in this process.
    unsetenv("POSIXLY_CORRECT");
    ASSERT_TRUE(std::holds_alternative<KannenRequest>(result));
    EXPECT_EQ(std::get<KannenRequest>(result).pick, 1);
}

TEST(RenderJobTest, ArgumentsGoThereAndBack)
{
    RenderJob job;
    // A leading dash, a space and a two-byte UTF-8 letter: the path must not be taken for an
    // option, split or re-encoded on the way.
    job.path = "-a b/\xc3\xa4.svg";
    // 8192 is a side that must pass; 8193 is refused further down.
    job.size = {8192, 1};
    job.capA = 2147483647;
    job.capB = 4;
    job.capC = 2147483646;
    job.goal = 4;
    // Two kinds with three states of picked give six round trips. The empty optional has to come
    // back empty, not as a pick of zeros.
    for (const RenderJob::Kind kind : {RenderJob::Kind::Diagram, RenderJob::Kind::Worksheet}) {
        job.kind = kind;
        for (const auto &picked :
             {std::optional<RenderJob::Picked>{},
              std::optional<RenderJob::Picked>{{{2, 1, 0}, ListKind::FixedRuns}},
              std::optional<RenderJob::Picked>{{{0, 4, 1}, ListKind::ShortestWays}}}) {
            job.picked = picked;
            // A refused argument list would also fail here, as it holds no job to equal this one.
            EXPECT_EQ(readRenderArguments(renderArguments(job)), job);
        }
    }
    // Each piece is checked: the kind, a volume, a side, the ways, the count of arguments.
    const std::vector<std::string> good = renderArguments(job);
    // The job is as the loops left it, a Worksheet with a ShortestWays pick, so the list has the
    // elements for the pick, which indexes 7 and 8 address. The indexes depend on the order in
    // which renderArguments writes its elements and must follow a change there.
    for (const auto &[index, bad] : std::vector<std::pair<std::size_t, std::string>>{
             {0, "picture"}, {4, "0"}, {5, "8193"}, {7, "all"}, {8, "-1"}}) {
        // A fresh copy for each round keeps a single element wrong at a time, so a refusal can be
        // put down to that element.
        std::vector<std::string> arguments = good;
        arguments[index] = bad;
        EXPECT_FALSE(readRenderArguments(arguments)) << index << ' ' << bad;
    }
    std::vector<std::string> arguments = good;
    arguments.pop_back();
    EXPECT_FALSE(readRenderArguments(arguments));

    // A worksheet of several puzzles carries its list and its file alone.
    RenderJob sheets;
    // Size, volumes and picked stay at their defaults. They are not passed on for this kind, so
    // setting one here would break the comparison.
    sheets.kind = RenderJob::Kind::Worksheets;
    sheets.puzzles = "8 5 3 4 fest; 9 7 4 2 kurz";
    sheets.path = "-a b/\xc3\xa4.pdf";
    EXPECT_EQ(readRenderArguments(renderArguments(sheets)), sheets);
    // The kind and the list without a file must be refused.
    EXPECT_FALSE(readRenderArguments({"worksheets", sheets.puzzles}));
}

// Puzzles are parted by semicolons or line breaks, their numbers by spaces or commas. The second
// puzzle keeps FixedRuns through its own word "fest"; the others follow --shortest, although that
// option comes after the list. The default can therefore be settled just once the options have
// been read.
TEST(KannenRequestTest, PuzzlesForAWorksheet)
{
    const auto result = read(
        {"--puzzles", "8 5 3 4; 9,7,4,2 fest\n12 7 5 6", "--shortest", "--worksheet", "b.pdf"});
    ASSERT_TRUE(std::holds_alternative<KannenRequest>(result));
    const KannenRequest &request = std::get<KannenRequest>(result);
    EXPECT_EQ(request.action, KannenRequest::Action::Worksheets);
    EXPECT_EQ(request.worksheetPath, "b.pdf");
    const std::vector<WorksheetPuzzle> expected{{{8, 5, 3, 4}, ListKind::ShortestWays},
                                                {{9, 7, 4, 2}, ListKind::FixedRuns},
                                                {{12, 7, 5, 6}, ListKind::ShortestWays}};
    // The read-back below uses FixedRuns as its default, the opposite of --shortest here. It can
    // match only if the text itself names the ways for the ShortestWays puzzles.
    EXPECT_EQ(request.puzzles, expected);
    // What the drawing program is handed reads back to the same puzzles.
    EXPECT_EQ(readPuzzleList(puzzleListText(request.puzzles), ListKind::FixedRuns).puzzles,
              expected);
}

// The append functions add to one buffer without clearing it, and each call ends its own line. The
// pour count 4294967297 is 2^32 + 1 and would print as 1 if cut to 32 bits; 2147483647 is the
// largest 32-bit signed volume. The same puzzle is written both as a tab-separated row and as
// JSON, which shows the column order: capA, capB, capC, goal, pours.
TEST(MachineLinesTest, ByteExact)
{
    std::string buffer;
    appendJsonSolution(buffer, {4, 4, 0}, 7);
    appendJsonSolution(buffer, {0, 0, 2147483647}, 4294967297u);
    appendJsonStep(buffer, 0, {8, 0, 0});
    appendPuzzleRow(buffer, {15, 4, 14, 15, 33});
    appendJsonPuzzle(buffer, {15, 4, 14, 15, 33});
    EXPECT_EQ(buffer, "{\"state\":[4,4,0],\"pours\":7}\n"
                      "{\"state\":[0,0,2147483647],\"pours\":4294967297}\n"
                      "{\"index\":0,\"state\":[8,0,0]}\n"
                      "15\t4\t14\t15\t33\n"
                      "{\"capA\":15,\"capB\":4,\"capC\":14,\"goal\":15,\"pours\":33}\n");
}

} // namespace
