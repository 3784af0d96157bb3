// kannen CAPA CAPB CAPC --distances, in-process, line by line against a breadth-first search
// over all pours and against the shortest ways at larger volumes.

#include "BreadthFirstPours.h"
#include "CaseNames.h"
#include "KannenCli.h"
#include "RandomVolumes.h"
#include "ShortestWays.h"
#include "StateOutput.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::int32_t kMax = 2147483647;

// Hands each whole line written to it (without its line end) to `line`, as it arrives: a list of
// millions of lines is checked without being kept.
class LineSink : public std::streambuf
{
public:
    explicit LineSink(std::function<void(const std::string &)> line) : m_line(std::move(line)) {}

    // What was written after the last line end; empty when the output ended with one.
    [[nodiscard]] const std::string &rest() const { return m_rest; }

protected:
    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        const char *end = text + count;
        while (const char *lineEnd =
                   static_cast<const char *>(std::memchr(text, '\n', std::size_t(end - text)))) {
            m_rest.append(text, lineEnd);
            m_line(m_rest);
            m_rest.clear();
            text = lineEnd + 1;
        }
        m_rest.append(text, end);
        return count;
    }
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char one = traits_type::to_char_type(c);
            xsputn(&one, 1);
        }
        return traits_type::not_eof(c);
    }

private:
    std::function<void(const std::string &)> m_line;
    std::string m_rest;
};

struct Listed
{
    CanState state;
    std::uint64_t pours = 0;
};

// The numbers of a line, each after its text: "(" A "," B "," C ")\t" N for a text line,
// "{\"state\":[" A "," B "," C "],\"pours\":" N for JSON; nothing for a line of another form.
// What follows N is checked byte for byte where it matters.
std::optional<Listed> readLine(const std::string &line, bool json)
{
    const char *at = line.data();
    const char *end = line.data() + line.size();
    auto number = [&](std::string_view before, auto &value) {
        if (std::string_view(at, std::size_t(end - at)).substr(0, before.size()) != before)
            return false;
        at += before.size();
        const auto [stop, error] = std::from_chars(at, end, value);
        at = stop;
        return error == std::errc();
    };
    Listed listed;
    const bool read = json
                          ? number("{\"state\":[", listed.state.A) && number(",", listed.state.B) &&
                                number(",", listed.state.C) && number("],\"pours\":", listed.pours)
                          : number("(", listed.state.A) && number(",", listed.state.B) &&
                                number(",", listed.state.C) && number(")\t", listed.pours);
    if (!read)
        return std::nullopt;
    return listed;
}

// The line as it must be written, from the test's own numbers.
std::string expectedLine(const CanState &s, std::uint64_t pours, bool json)
{
    const std::string a = std::to_string(s.A), b = std::to_string(s.B), c = std::to_string(s.C);
    if (json)
        return "{\"state\":[" + a + "," + b + "," + c + "],\"pours\":" + std::to_string(pours) +
               "}";
    return "(" + a + "," + b + "," + c + ")\t" + std::to_string(pours) + " Umf\xc3\xbcllungen";
}

// Which reachable states were listed: every one has a can empty or full, so one flag for each
// wall and each content.
class Seen
{
public:
    explicit Seen(const Capacities &caps)
        : m_b(std::min(caps.B, caps.A)), m_c(std::min(caps.C, caps.A)),
          m_flags(5 * (std::size_t(caps.A) + 1), false)
    {
    }

    // False when `s` was listed before or has no can empty or full.
    bool insert(const CanState &s)
    {
        const int wall = s.B == 0 ? 0 : s.B == m_b ? 1 : s.C == 0 ? 2 : s.C == m_c ? 3 : 4;
        if (wall == 4 && s.A != 0)
            return false;
        // On a wall of B or C the content of A tells the state; with A empty, that of B.
        const std::size_t i =
            std::size_t(wall) * (m_flags.size() / 5) + std::size_t(wall == 4 ? s.B : s.A);
        if (m_flags[i])
            return false;
        m_flags[i] = true;
        return true;
    }

private:
    std::int32_t m_b;
    std::int32_t m_c;
    std::vector<bool> m_flags;
};

// Runs kannen A B C --distances (with --json) and hands every line, read, to `check`. Returns
// the number of lines; a line that is not of the form fails the test.
std::uint64_t listDistances(const Capacities &caps, bool json,
                            const std::function<void(const Listed &, const std::string &)> &check)
{
    std::uint64_t lines = 0;
    LineSink sink([&](const std::string &line) {
        ++lines;
        if (testing::Test::HasFatalFailure())
            return; // one fault, not one for every line after it
        const std::optional<Listed> listed = readLine(line, json);
        ASSERT_TRUE(listed) << "line " << lines << ": " << line;
        check(*listed, line);
    });
    std::ostream out(&sink);
    std::ostringstream err;
    std::vector<std::string> arguments{"kannen", std::to_string(caps.A), std::to_string(caps.B),
                                       std::to_string(caps.C), "--distances"};
    if (json)
        arguments.push_back("--json");
    EXPECT_EQ(runKannen(arguments, out, err), KannenOk) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(sink.rest(), "") << "the last line has no line end";
    return lines;
}

// The whole listing of one triple against the breadth-first search (capacities as given, also
// above capA): every reached state once with its distance, nothing else, in the order the manual
// page gives: the start state, then one pour after another along the first run (A into C first),
// with at most two jumps: to the corner (0, B full, rest) where a second cycle begins, and to the
// state with B and C full, last.
void checkAgainstSearch(const Capacities &caps, bool json)
{
    SCOPED_TRACE(testing::Message() << caps << (json ? " --json" : ""));
    const BreadthFirstPours search(caps);
    const std::int32_t b = std::min(caps.B, caps.A);
    const std::int32_t c = std::min(caps.C, caps.A);
    const bool rectangle = caps.A >= b + c;
    Seen seen(caps);
    std::uint64_t count = 0;
    std::optional<CanState> previous;
    int jumps = 0;
    bool bothFullListed = false;
    const std::uint64_t lines =
        listDistances(caps, json, [&](const Listed &listed, const std::string &line) {
            const CanState &s = listed.state;
            const std::optional<std::uint64_t> distance = search.distance(s);
            ASSERT_TRUE(distance) << "not reachable: " << line;
            ASSERT_EQ(line, expectedLine(s, *distance, json));
            ASSERT_TRUE(seen.insert(s)) << "listed twice: " << line;
            ++count;
            ASSERT_FALSE(bothFullListed) << "after the state with B and C full: " << line;
            if (!previous) {
                ASSERT_EQ(s, (CanState{caps.A, 0, 0}));
            } else if (count == 2) {
                ASSERT_EQ(s, (CanState{caps.A - c, 0, c})) << "not A into C first";
            } else if (!isPour(caps, *previous, s)) {
                ++jumps;
                if (rectangle) {
                    ASSERT_EQ(s, (CanState{caps.A - b - c, b, c})) << "jump to " << s;
                    bothFullListed = true;
                } else {
                    ASSERT_EQ(s, (CanState{0, b, caps.A - b})) << "jump to " << s;
                }
                ASSERT_EQ(jumps, 1) << "a second jump to " << s;
            }
            previous = s;
        });
    ASSERT_EQ(lines, search.states().size());
}

// Capacities B and C up to capA, and beyond it: a capacity above capA must behave as capA.
std::vector<std::int32_t> capacitiesFor(std::int32_t a)
{
    std::vector<std::int32_t> caps;
    for (std::int32_t v = 1; v <= a; ++v)
        caps.push_back(v);
    for (const std::int32_t above : {a + 1, 2 * a + 3, kMax})
        caps.push_back(above);
    return caps;
}

class ExhaustiveDistancesTest : public testing::TestWithParam<std::int32_t>
{
};

TEST_P(ExhaustiveDistancesTest, EveryReachableStateOnceWithItsDistance)
{
    const std::int32_t a = GetParam();
    const std::vector<std::int32_t> caps = capacitiesFor(a);
    for (const std::int32_t b : caps) {
        for (const std::int32_t c : caps) {
            ASSERT_NO_FATAL_FAILURE(checkAgainstSearch({a, b, c}, false));
            // JSON Lines hold the same states in the same order; every triple of small A.
            if (a <= 12) {
                ASSERT_NO_FATAL_FAILURE(checkAgainstSearch({a, b, c}, true));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, ExhaustiveDistancesTest, testing::Range(1, 41), capACaseName);

// --- random volumes up to 10^6 ----------------------------------------------------------------

constexpr VolumeKind kRandomKinds[] = {VolumeKind::Any, VolumeKind::SumJustAboveA,
                                       VolumeKind::LargeDivisor, VolumeKind::SecondCycle};

class RandomDistancesTest : public testing::TestWithParam<int>
{
};

// Each line against the least pours the shortest ways give that state (nothing for a state they
// do not reach), no state twice, and as many lines as the breadth-first search reaches states.
TEST_P(RandomDistancesTest, MatchesTheShortestWays)
{
    std::mt19937_64 random(104729u * unsigned(GetParam() + 1));
    for (const VolumeKind kind : kRandomKinds) {
        const Capacities caps = randomCapacities(random, kind, 1000000);
        SCOPED_TRACE(testing::Message() << caps);
        const ShortestWays ways(caps.A, caps.B, caps.C);
        Seen seen(caps);
        const std::uint64_t lines =
            listDistances(caps, false, [&](const Listed &listed, const std::string &line) {
                ASSERT_EQ(ways.pours(listed.state), listed.pours) << line;
                ASSERT_TRUE(seen.insert(listed.state)) << "twice: " << line;
            });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(lines, BreadthFirstPours(caps).states().size());
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomDistancesTest, testing::Range(0, 8), seedCaseName);

} // namespace
