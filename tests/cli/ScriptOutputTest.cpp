// kannen for scripts: JSON Lines, the puzzle finder as a program (its table, its threads, Ctrl-C,
// its progress bar), and a text output that maps no Qt library.

#include "CaseNames.h"
#include "ProgramRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

namespace {

using testsupport::PrintTo;

using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

QJsonObject parsed(const std::string &line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    EXPECT_TRUE(document.isObject()) << line;
    return document.object();
}

QJsonArray state(int a, int b, int c)
{
    return QJsonArray{a, b, c};
}

TEST(JsonOutputTest, SolutionLinesOfTheWorkedExample)
{
    const Outcome outcome = runProgram({"8", "5", "3", "4", "--json"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.err, IsEmpty());
    EXPECT_EQ(outcome.out, "{\"state\":[4,4,0],\"pours\":7}\n"
                           "{\"state\":[4,1,3],\"pours\":7}\n"
                           "{\"state\":[1,4,3],\"pours\":6}\n");
    const std::vector<std::string> lines = linesOf(outcome.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(parsed(lines[2]), (QJsonObject{{"state", state(1, 4, 3)}, {"pours", 6}}));
}

TEST(JsonOutputTest, StepsOfThePickedLine)
{
    const Outcome outcome = runProgram({"--json", "8", "5", "3", "4", "--pick", "1"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "{\"index\":0,\"state\":[8,0,0]}\n"
                           "{\"index\":1,\"state\":[3,5,0]}\n"
                           "{\"index\":2,\"state\":[3,2,3]}\n"
                           "{\"index\":3,\"state\":[6,2,0]}\n"
                           "{\"index\":4,\"state\":[6,0,2]}\n"
                           "{\"index\":5,\"state\":[1,5,2]}\n"
                           "{\"index\":6,\"state\":[1,4,3]}\n"
                           "{\"index\":7,\"state\":[4,4,0]}\n");
    const std::vector<std::string> lines = linesOf(outcome.out);
    ASSERT_EQ(lines.size(), 8u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(parsed(lines[i])["index"].toInt(), int(i));
    EXPECT_EQ(parsed(lines[7]), (QJsonObject{{"index", 7}, {"state", state(4, 4, 0)}}));
}

// 7, 5, 3, goal 2 over all pours: A into B, then A into C leaves (0,5,2) after 2 pours, where the
// fixed runs take 5. The JSON has the same keys as the fixed runs' list.
TEST(JsonOutputTest, ShortestWays)
{
    const Outcome text = runProgram({"7", "5", "3", "2", "--shortest"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "(5,2,0)\t3 Umf\xc3\xbcllungen\n(5,0,2)\t3 Umf\xc3\xbcllungen\n"
                        "(2,5,0)\t1 Umf\xc3\xbcllungen\n(2,2,3)\t2 Umf\xc3\xbcllungen\n"
                        "(0,5,2)\t2 Umf\xc3\xbcllungen\n");
    const Outcome json = runProgram({"7", "5", "3", "2", "--shortest", "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, "{\"state\":[5,2,0],\"pours\":3}\n"
                        "{\"state\":[5,0,2],\"pours\":3}\n"
                        "{\"state\":[2,5,0],\"pours\":1}\n"
                        "{\"state\":[2,2,3],\"pours\":2}\n"
                        "{\"state\":[0,5,2],\"pours\":2}\n");
    // The keys in the order of the fixed runs' list, byte for byte.
    for (const std::string &line : linesOf(json.out))
        EXPECT_THAT(line, testing::MatchesRegex(R"(\{"state":\[[0-9,]+\],"pours":[0-9]+\})"));

    // The steps of line 5: three states, each one pour from the one before.
    const Outcome steps = runProgram({"7", "5", "3", "2", "--shortest", "--pick", "5", "--json"});
    EXPECT_EQ(steps.status, 0);
    const std::vector<std::string> lines = linesOf(steps.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"index\":0,\"state\":[7,0,0]}");
    EXPECT_THAT(lines[1], testing::AnyOf("{\"index\":1,\"state\":[2,5,0]}",
                                         "{\"index\":1,\"state\":[4,0,3]}"));
    EXPECT_EQ(lines[2], "{\"index\":2,\"state\":[0,5,2]}");
}

struct DistancesCase
{
    const char *name;
    std::vector<std::string> arguments;
    std::string out;
};

class DistancesOutputTest : public testing::TestWithParam<DistancesCase>
{
};

TEST_P(DistancesOutputTest, ByteForByte)
{
    const Outcome outcome = runProgram(GetParam().arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.err, IsEmpty());
    EXPECT_EQ(outcome.out, GetParam().out);
}

// The start cycle as the run that pours A into C first walks it, from the start state; then the
// second cycle from (0, B full, rest), or the state with B and C both full.
INSTANTIATE_TEST_SUITE_P(
    Program, DistancesOutputTest,
    testing::Values(
        // (0,5,3), B and C full, after the cycle: 2 pours, A into B and A into C.
        DistancesCase{"BothFullLast",
                      {"8", "5", "3", "--distances"},
                      "(8,0,0)\t0 Umf\xc3\xbcllungen\n(5,0,3)\t1 Umf\xc3\xbcllungen\n"
                      "(5,3,0)\t2 Umf\xc3\xbcllungen\n(2,3,3)\t3 Umf\xc3\xbcllungen\n"
                      "(2,5,1)\t4 Umf\xc3\xbcllungen\n(7,0,1)\t5 Umf\xc3\xbcllungen\n"
                      "(7,1,0)\t6 Umf\xc3\xbcllungen\n(4,1,3)\t7 Umf\xc3\xbcllungen\n"
                      "(4,4,0)\t7 Umf\xc3\xbcllungen\n(1,4,3)\t6 Umf\xc3\xbcllungen\n"
                      "(1,5,2)\t5 Umf\xc3\xbcllungen\n(6,0,2)\t4 Umf\xc3\xbcllungen\n"
                      "(6,2,0)\t3 Umf\xc3\xbcllungen\n(3,2,3)\t2 Umf\xc3\xbcllungen\n"
                      "(3,5,0)\t1 Umf\xc3\xbcllungen\n(0,5,3)\t2 Umf\xc3\xbcllungen\n"},
        // A second cycle from (0,4,1), which the fixed runs never reach.
        DistancesCase{"SecondCycleAsJson",
                      {"5", "4", "2", "--distances", "--json"},
                      "{\"state\":[5,0,0],\"pours\":0}\n{\"state\":[3,0,2],\"pours\":1}\n"
                      "{\"state\":[3,2,0],\"pours\":2}\n{\"state\":[1,2,2],\"pours\":2}\n"
                      "{\"state\":[1,4,0],\"pours\":1}\n{\"state\":[0,4,1],\"pours\":2}\n"
                      "{\"state\":[4,0,1],\"pours\":3}\n{\"state\":[4,1,0],\"pours\":4}\n"
                      "{\"state\":[2,1,2],\"pours\":4}\n{\"state\":[2,3,0],\"pours\":3}\n"
                      "{\"state\":[0,3,2],\"pours\":2}\n"},
        // B above A holds at most A: the same states as with B = A.
        DistancesCase{"CapacityAboveCapA",
                      {"3", "9", "1", "--distances"},
                      "(3,0,0)\t0 Umf\xc3\xbcllungen\n(2,0,1)\t1 Umf\xc3\xbcllungen\n"
                      "(2,1,0)\t2 Umf\xc3\xbcllungen\n(1,1,1)\t3 Umf\xc3\xbcllungen\n"
                      "(1,2,0)\t3 Umf\xc3\xbcllungen\n(0,2,1)\t2 Umf\xc3\xbcllungen\n"
                      "(0,3,0)\t1 Umf\xc3\xbcllungen\n"}),
    testsupport::caseName);

// The same messages and statuses as the text; a list without a solution has no object.
TEST(JsonOutputTest, ErrorsAndEmptyListsAsInText)
{
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"8", "5x", "3", "4"},
          std::vector<std::string>{"8", "5", "3", "4", "--pick", "4"}}) {
        const Outcome text = runProgram(arguments);
        std::vector<std::string> withJson = arguments;
        withJson.push_back("--json");
        const Outcome json = runProgram(withJson);
        EXPECT_EQ(json.status, 2);
        EXPECT_EQ(json.status, text.status);
        EXPECT_EQ(json.err, text.err);
        EXPECT_THAT(json.out, IsEmpty());
    }
    const Outcome none = runProgram({"8", "5", "3", "9", "--json"});
    EXPECT_EQ(none.status, 0);
    EXPECT_THAT(none.out, IsEmpty());
    const Outcome pickedNone = runProgram({"8", "5", "3", "9", "--json", "--pick", "1"});
    EXPECT_EQ(pickedNone.status, 0);
    EXPECT_THAT(pickedNone.out, IsEmpty());
}

struct Row
{
    int capA, capB, capC, goal, pours;
    friend bool operator==(const Row &, const Row &) = default;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.capA << ' ' << row.capB << ' ' << row.capC << ' ' << row.goal << ": " << row.pours;
}

// The rows of the finder's table, after checking its header.
std::vector<Row> tableRows(const std::string &out)
{
    std::vector<std::string> lines = linesOf(out);
    EXPECT_FALSE(lines.empty());
    if (lines.empty())
        return {};
    EXPECT_EQ(lines.front(), "capA\tcapB\tcapC\tgoal\tpours");
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Row row{};
        char tail = 0;
        EXPECT_EQ(std::sscanf(lines[i].c_str(), "%d\t%d\t%d\t%d\t%d%c", &row.capA, &row.capB,
                              &row.capC, &row.goal, &row.pours, &tail),
                  5)
            << lines[i];
        rows.push_back(row);
    }
    return rows;
}

bool hardestFirst(const std::vector<Row> &rows)
{
    return std::is_sorted(rows.begin(), rows.end(), [](const Row &x, const Row &y) {
        return std::tie(y.pours, x.capA, x.capB, x.capC, x.goal) <
               std::tie(x.pours, y.capA, y.capB, y.capC, y.goal);
    });
}

TEST(FindProgramTest, TableAndJsonLinesHoldTheSamePuzzles)
{
    const Outcome table = runProgram({"--find", "--max-capacity", "8", "--pours", "0-100"});
    EXPECT_EQ(table.status, 0);
    EXPECT_THAT(table.err, IsEmpty());
    const std::vector<Row> rows = tableRows(table.out);
    EXPECT_TRUE(hardestFirst(rows));
    // The worked example: its quickest line takes 6 pours. The start state holds goal = capA
    // before any pour: no puzzle, though the fixed runs come back to it after their cycle of 15.
    EXPECT_THAT(rows, testing::Contains(Row{8, 5, 3, 4, 6}));
    EXPECT_THAT(rows, testing::Not(testing::Contains(testing::Field(&Row::goal, 8))));

    const Outcome json = runProgram({"--find", "--max-capacity", "8", "--pours=0-100", "--json"});
    EXPECT_EQ(json.status, 0);
    const std::vector<std::string> lines = linesOf(json.out);
    ASSERT_EQ(lines.size(), rows.size());
    // Byte for byte: the keys in the order the manual page gives.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        EXPECT_EQ(lines[i], "{\"capA\":" + std::to_string(row.capA) + ",\"capB\":" +
                                std::to_string(row.capB) + ",\"capC\":" + std::to_string(row.capC) +
                                ",\"goal\":" + std::to_string(row.goal) +
                                ",\"pours\":" + std::to_string(row.pours) + "}");
    }
}

// Every puzzle of the fixed runs is one of the shortest ways too, never quicker there; a pour
// range keeps exactly the rows in it.
TEST(FindProgramTest, ShortestWaysAndAPourRange)
{
    const std::vector<Row> fixed =
        tableRows(runProgram({"--find", "--max-capacity", "8", "--pours", "0-100"}).out);
    const std::vector<Row> shortest = tableRows(
        runProgram({"--find", "--shortest", "--max-capacity", "8", "--pours", "0-100"}).out);
    std::map<std::tuple<int, int, int, int>, int> shortestPours;
    for (const Row &row : shortest)
        shortestPours[{row.capA, row.capB, row.capC, row.goal}] = row.pours;
    int quicker = 0;
    for (const Row &row : fixed) {
        const auto found = shortestPours.find({row.capA, row.capB, row.capC, row.goal});
        ASSERT_NE(found, shortestPours.end()) << testing::PrintToString(row);
        EXPECT_LE(found->second, row.pours) << testing::PrintToString(row);
        quicker += found->second < row.pours;
    }
    EXPECT_GT(quicker, 0);

    const Outcome ranged =
        runProgram({"--find", "--shortest", "--max-capacity", "8", "--pours", "2-3"});
    EXPECT_EQ(ranged.status, 0);
    std::vector<Row> expected;
    std::copy_if(shortest.begin(), shortest.end(), std::back_inserter(expected),
                 [](const Row &row) { return row.pours == 2 || row.pours == 3; });
    EXPECT_EQ(tableRows(ranged.out), expected);
}

TEST(FindProgramTest, SameOutputOnOneThreadAndOnMany)
{
    const Outcome one = runProgram({"--find", "--max-capacity", "40", "--jobs", "1"});
    const Outcome many = runProgram({"--find", "--max-capacity", "40", "--jobs", "7"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(many.status, 0);
    EXPECT_GT(one.out.size(), 100000u);
    EXPECT_TRUE(one.out == many.out) << "the outputs differ";
}

// Ctrl-C on a long search: what was found up to then, in whole lines and in order, the
// smaller can triples complete; then kannen ends by SIGINT itself, as a shell expects.
TEST(FindProgramTest, CtrlCKeepsWholeLines)
{
    ProgramRun run;
    run.arguments = {"--find", "--max-capacity", "200", "--jobs", "1", "--pours", "120-1000"};
    // The first rows of this range come after about two seconds of a plain build's search on an
    // idle core; before them only the header is right. A slower build or a busy machine waits
    // longer: the interrupt comes later each time until rows were found.
    Outcome outcome;
    for (int ms = 3000 * std::max(1, qEnvironmentVariableIntValue("KANNEN_TEST_SLOWDOWN"));;
         ms *= 2) {
        run.interruptAfter = std::chrono::milliseconds(ms);
        outcome = runProgram(run);
        if (!tableRows(outcome.out).empty() || ms > 60'000)
            break;
    }
    EXPECT_EQ(outcome.signal, SIGINT);
    EXPECT_EQ(outcome.err, "kannen: abgebrochen\n");
    ASSERT_FALSE(outcome.out.empty());
    EXPECT_EQ(outcome.out.back(), '\n');
    const std::vector<Row> rows = tableRows(outcome.out);
    ASSERT_FALSE(rows.empty()) << "only the header was printed";
    EXPECT_TRUE(hardestFirst(rows));
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](const Row &row) {
        return row.capA <= 200 && row.capB >= 1 && row.capB <= row.capA && row.capC >= 1 &&
               row.capC <= row.capA && row.goal >= 1 && row.goal <= row.capA && row.pours >= 120 &&
               row.pours <= 1000;
    })) << "not a puzzle row of the range";
    // The triples below the largest capA printed were searched in full: their rows are those
    // of a complete search.
    const int largest = std::max_element(rows.begin(), rows.end(), [](const Row &x, const Row &y) {
                            return x.capA < y.capA;
                        })->capA;
    std::vector<Row> smaller;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(smaller),
                 [&](const Row &row) { return row.capA < largest; });
    EXPECT_EQ(smaller, tableRows(runProgram({"--find", "--max-capacity",
                                             std::to_string(largest - 1), "--pours", "120-1000"})
                                     .out));

    // The same with JSON Lines: every line a whole object.
    run.arguments.push_back("--json");
    const Outcome json = runProgram(run);
    EXPECT_EQ(json.signal, SIGINT);
    for (const std::string &line : linesOf(json.out))
        EXPECT_TRUE(parsed(line).contains("pours")) << line;
}

// A search started with SIGINT ignored (in the background) is not stopped by it.
TEST(FindProgramTest, IgnoredInterruptStaysIgnored)
{
    ProgramRun run;
    run.arguments = {"--find", "--max-capacity", "60", "--jobs", "1", "--pours", "60-1000"};
    run.ignoredSignals = {SIGINT};
    run.interruptAfter = std::chrono::milliseconds(20);
    const Outcome outcome = runProgram(run);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_THAT(outcome.err, IsEmpty());
    EXPECT_FALSE(tableRows(outcome.out).empty());
    EXPECT_TRUE(
        outcome.out ==
        runProgram({"--find", "--max-capacity", "60", "--jobs", "1", "--pours", "60-1000"}).out)
        << "not the whole table";
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

// Starts `kannen --find --max-capacity 200 --jobs 2` (or with other `jobs`) in the address space
// the shell allows (ulimit -v, in KiB); its status follows its messages on standard error. The
// rows run to millions, so only the first and the last line come back. glibc gives each thread
// an arena that reserves 64 MiB of address space at a time; under a tight limit that fails and
// every allocation is mapped on its own, which takes seconds, so the run keeps to one arena.
void startFindInAddressSpace(QProcess &shell, int kibibytes, const QString &jobs = "--jobs 2")
{
    shell.start("/bin/sh", {"-c",
                            "{ (ulimit -v " + QString::number(kibibytes) +
                                " && MALLOC_ARENA_MAX=1 exec \"$0\" --find --max-capacity 200 " +
                                jobs + "); echo \"status $?\" >&2; } | { head -n 1; tail -n 1; }",
                            KANNEN_PROGRAM});
}

// The rows of `kannen --find` from the first and the last line it wrote.
std::vector<Row> firstAndLastRow(QProcess &shell)
{
    const std::vector<std::string> lines = linesOf(shell.readAllStandardOutput().toStdString());
    if (lines.size() != 2)
        return {};
    return tableRows(lines.front() + '\n' + lines.back() + '\n');
}

// Where the address space leaves no room for the stacks of every thread asked for, the search
// runs on the threads that started, on the calling one at least: the whole table where the
// memory holds it, else what was found, whole lines, then "zu wenig Speicher".
TEST(FindProgramTest, SearchesOnTheThreadsThatStart)
{
    ProgramRun run;
    run.arguments = {"--find", "--max-capacity", "15", "--jobs", "1024"};
    run.addressSpaceLimit = rlim_t(256) << 20;
    const Outcome outcome = runProgram(run);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_THAT(outcome.err, IsEmpty());
    EXPECT_TRUE(outcome.out == runProgram({"--find", "--max-capacity", "15"}).out)
        << "not the whole table";

    // As after ulimit -v 30000: one thread per processor, or far more than fit.
    for (const QString jobs : {"", "--jobs 1024"}) {
        QProcess shell;
        startFindInAddressSpace(shell, 30000, jobs);
        ASSERT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.readAllStandardError().toStdString(),
                  "kannen: zu wenig Speicher\nstatus 1\n")
            << jobs.toStdString();
        EXPECT_EQ(firstAndLastRow(shell).size(), 1u)
            << "no row was written, " << jobs.toStdString();
    }
}

// The largest search fits in 100 MB: the puzzles beyond a few megabytes wait in a file.
TEST(FindProgramTest, LargestSearchIn100MB)
{
    QProcess shell;
    startFindInAddressSpace(shell, 100000);
    ASSERT_TRUE(shell.waitForFinished(180000));
    EXPECT_EQ(shell.readAllStandardError().toStdString(), "status 0\n");
    EXPECT_EQ(shell.readAllStandardOutput().toStdString(),
              "capA\tcapB\tcapC\tgoal\tpours\n200\t200\t199\t199\t1\n");
}

// A search that fills the address space ends as after Ctrl-C: the rows found, whole, then the
// message and status 1.
TEST(FindProgramTest, OutOfMemoryInASearchThread)
{
    QProcess shell;
    startFindInAddressSpace(shell, 30000);
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.readAllStandardError().toStdString(), "kannen: zu wenig Speicher\nstatus 1\n");
    const std::vector<std::string> lines = linesOf(shell.readAllStandardOutput().toStdString());
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<Row> rows = tableRows(lines.front() + '\n' + lines.back() + '\n');
    ASSERT_EQ(rows.size(), 1u) << "no row was written";
    const Row &last = rows.front();
    EXPECT_TRUE(last.capA > 1 && last.capA < 200 && last.capB <= last.capA &&
                last.capC <= last.capA && last.goal <= last.capA && last.pours >= 1)
        << "the last line is not a row: " << lines.back();
}
#endif

// The bar goes to a terminal only, and is gone when the table comes.
TEST(FindProgramTest, ProgressBarOnATerminalOnly)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string terminal = ptsname(master);
    const QTemporaryDir dir;
    const std::string outPath = dir.filePath("out").toStdString();
    ProgramRun run;
    run.arguments = {"--find", "--max-capacity", "70"};
    run.stdoutPath = outPath.c_str();
    run.stderrPath = terminal.c_str();
    const Outcome outcome = runProgram(run);
    EXPECT_EQ(outcome.status, 0);
    std::string shown;
    fcntl(master, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    for (ssize_t got; (got = read(master, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, std::size_t(got));
    close(master);
    EXPECT_THAT(shown, HasSubstr("Suche ["));
    EXPECT_THAT(shown, testing::EndsWith("\r\x1b[K"));
    EXPECT_EQ(fileText(QString::fromStdString(outPath)).rfind("capA\tcapB", 0), 0u);

    // Standard error on a file: nothing there.
    EXPECT_THAT(runProgram({"--find", "--max-capacity", "70"}).err, IsEmpty());
}

// The libraries the dynamic loader maps into each process, by its log (LD_DEBUG=files), one file
// per process: kannen's own text output maps no Qt library; --image maps Qt in kannen-render only.
class LoadedLibrariesTest : public testing::Test
{
protected:
    QTemporaryDir m_dir;

    Outcome runLogged(std::vector<std::string> arguments)
    {
        ProgramRun run;
        run.arguments = std::move(arguments);
        run.environment = {"LD_DEBUG=files",
                           "LD_DEBUG_OUTPUT=" + m_dir.filePath("ld").toStdString()};
        return runProgram(run);
    }
    std::string logOf(pid_t pid) const
    {
        return fileText(m_dir.filePath(QString("ld.%1").arg(pid)));
    }
    std::vector<std::string> otherLogs(pid_t pid) const
    {
        std::vector<std::string> logs;
        for (const QString &name : QDir(m_dir.path()).entryList({"ld.*"}, QDir::Files)) {
            if (name != QString("ld.%1").arg(pid))
                logs.push_back(fileText(m_dir.filePath(name)));
        }
        return logs;
    }
};

TEST_F(LoadedLibrariesTest, TextOutputMapsNoQt)
{
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"8", "5", "3", "4"},
          std::vector<std::string>{"8", "5", "3", "4", "--pick", "1", "--json"},
          std::vector<std::string>{"--find", "--max-capacity", "5"}}) {
        const Outcome outcome = runLogged(arguments);
        EXPECT_EQ(outcome.status, 0);
        const std::string log = logOf(outcome.pid);
        EXPECT_THAT(log, HasSubstr("libc.so")) << "no loader log";
        EXPECT_THAT(log, testing::Not(HasSubstr("libQt"))) << arguments.front();
        EXPECT_TRUE(otherLogs(outcome.pid).empty()) << "a second program ran";
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(name));
    }
}

TEST_F(LoadedLibrariesTest, ImageMapsQtInTheDrawingProgramOnly)
{
    const std::string image = m_dir.filePath("d.png").toStdString();
    const Outcome outcome = runLogged({"8", "5", "3", "4", "--pick", "1", "--image", image});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.err, IsEmpty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(image)));
    EXPECT_THAT(logOf(outcome.pid), testing::Not(HasSubstr("libQt")));
    const std::vector<std::string> others = otherLogs(outcome.pid);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_THAT(others.front(), HasSubstr("libQt6Gui"));
}

} // namespace
