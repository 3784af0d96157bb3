#include "KannenCli.h"

#include "LineWriter.h"
#include "ListKind.h"
#include "ListLines.h"
#include "MachineLines.h"
#include "ShortestWays.h"

#include <atomic>
#include <csignal>
#include <memory>
#include <optional>
#include <ostream>
#include <signal.h>

namespace {

int usageError(std::ostream &err, const std::string &message)
{
    err << "kannen: " << message << '\n';
    return KannenUsageError;
}

int outputFailure(std::ostream &err)
{
    err << "kannen: kann die Ausgabe nicht schreiben\n";
    return KannenFailure;
}

std::unique_ptr<SolutionSequence> solutionsOf(const KannenRequest &request)
{
    return solutionList(request.list, request.capA, request.capB, request.capC, request.goal);
}

// The diagram (with the path of `picked`) and the worksheet (with `answer` as its key), drawn
// before any line is printed, so a failure leaves standard output empty.
int drawFiles(const KannenRequest &request, const std::optional<Solution> &picked,
              const std::optional<Solution> &answer, std::ostream &err,
              const KannenEnvironment &environment)
{
    const auto job = [&](RenderJob::Kind kind, const std::string &path,
                         const std::optional<Solution> &shown) {
        RenderJob job;
        job.kind = kind;
        job.path = path;
        job.size = request.imageSize;
        job.capA = request.capA;
        job.capB = request.capB;
        job.capC = request.capC;
        job.goal = request.goal;
        if (shown)
            job.picked = RenderJob::Picked{shown->state, request.list};
        return job;
    };
    if (request.imagePath) {
        const int drawn =
            environment.draw(job(RenderJob::Kind::Diagram, *request.imagePath, picked), err);
        if (drawn != KannenOk)
            return drawn;
    }
    if (request.worksheetPath)
        return environment.draw(job(RenderJob::Kind::Worksheet, *request.worksheetPath, answer),
                                err);
    return KannenOk;
}

void appendSolution(std::string &block, const KannenRequest &request, const Solution &solution)
{
    if (request.json) {
        appendJsonSolution(block, solution.state, solution.pours);
        return;
    }
    block += solutionLine(solution);
    block += '\n';
}

int printList(const KannenRequest &request, SolutionSequence &solutions, std::ostream &out,
              std::ostream &err, const KannenEnvironment &environment)
{
    if (request.imagePath || request.worksheetPath) {
        // The worksheet's answer key shows the first line, read from a list of its own:
        // `solutions` is still to be printed.
        const std::optional<Solution> first =
            request.worksheetPath ? solutionsOf(request)->next() : std::nullopt;
        if (const int drawn = drawFiles(request, std::nullopt, first, err, environment);
            drawn != KannenOk)
            return drawn;
    }
    LineWriter writer(out);
    bool any = false;
    while (const std::optional<Solution> solution = solutions.next()) {
        any = true;
        appendSolution(writer.block(), request, *solution);
        if (!writer.put())
            return outputFailure(err);
    }
    // Text shows a list without solutions as one line; JSON Lines have no object for it.
    if (!any && !request.json) {
        writer.block() += kNoSolutionLine;
        writer.block() += '\n';
    }
    return writer.finish() ? KannenOk : outputFailure(err);
}

int printSteps(const KannenRequest &request, SolutionSequence &solutions, std::ostream &out,
               std::ostream &err, const KannenEnvironment &environment)
{
    // Lines before the picked one are skipped in one step, not produced.
    const std::uint64_t before = *request.pick - 1;
    std::optional<Solution> picked;
    if (solutions.skip(before) == before)
        picked = solutions.next();
    // A list without solutions shows one line, which names no target: its steps are none.
    const bool noSolutionLine = *request.pick == 1 && !picked;
    if (!picked && !noSolutionLine)
        return usageError(err,
                          "--pick: es gibt keine Lösungszeile " + std::to_string(*request.pick));
    if (const int drawn = drawFiles(request, picked, picked, err, environment); drawn != KannenOk)
        return drawn;
    LineWriter writer(out);
    if (picked) {
        // Never null: the target of a listed solution is reached.
        const std::unique_ptr<StepSequence> steps =
            listSteps(request.list, request.capA, request.capB, request.capC, picked->state);
        for (std::uint64_t i = 0; i < steps->size(); ++i) {
            if (request.json) {
                appendJsonStep(writer.block(), i, steps->state(i));
            } else {
                writer.block() += stepLine(steps->state(i));
                writer.block() += '\n';
            }
            if (!writer.put())
                return outputFailure(err);
        }
    }
    return writer.finish() ? KannenOk : outputFailure(err);
}

// Every reachable state with its least number of pours, as the lines of a solution list, in
// the order the shortest ways walk their cycles: written while they are walked, so the first
// lines of a list of billions arrive at once. Ctrl-C and a closed pipe end it as they end the
// solution list.
int printDistances(const KannenRequest &request, std::ostream &out, std::ostream &err)
{
    const ShortestWays ways(request.capA, request.capB, request.capC);
    LineWriter writer(out);
    const bool written = ways.forEachStateWhile([&](const CanState &state, std::uint64_t pours) {
        appendSolution(writer.block(), request, Solution{state, pours});
        return writer.put();
    });
    return written && writer.finish() ? KannenOk : outputFailure(err);
}

std::atomic<bool> g_interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onInterrupt(int)
{
    g_interrupted.store(true);
}

// While it lives, Ctrl-C asks the finder to stop instead of ending the program. A SIGINT that
// the parent ignores (a job started in the background) stays ignored.
class InterruptScope
{
public:
    InterruptScope()
    {
        g_interrupted = false;
        sigaction(SIGINT, nullptr, &m_previous);
        if (m_previous.sa_handler == SIG_IGN)
            return;
        struct sigaction action = {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
    }
    ~InterruptScope() { sigaction(SIGINT, &m_previous, nullptr); }
    InterruptScope(const InterruptScope &) = delete;
    InterruptScope &operator=(const InterruptScope &) = delete;

private:
    struct sigaction m_previous = {};
};

} // namespace

int runKannen(const KannenRequest &request, std::ostream &out, std::ostream &err,
              const KannenEnvironment &environment)
{
    switch (request.action) {
    case KannenRequest::Action::Help:
        out << kannenHelpText();
        return out.flush() ? KannenOk : outputFailure(err);
    case KannenRequest::Action::Version:
        out << "kannen " << KANNEN_VERSION << '\n';
        return out.flush() ? KannenOk : outputFailure(err);
    case KannenRequest::Action::Find: {
        const InterruptScope interrupt;
        return runFind(request.find, out, err, g_interrupted, environment.progressBar);
    }
    case KannenRequest::Action::Distances:
        return printDistances(request, out, err);
    case KannenRequest::Action::Worksheets: {
        RenderJob job;
        job.kind = RenderJob::Kind::Worksheets;
        job.path = *request.worksheetPath;
        job.puzzles = puzzleListText(request.puzzles);
        return environment.draw(job, err);
    }
    case KannenRequest::Action::Solve:
        break;
    }
    const std::unique_ptr<SolutionSequence> solutions = solutionsOf(request);
    return request.pick ? printSteps(request, *solutions, out, err, environment)
                        : printList(request, *solutions, out, err, environment);
}

int runKannen(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err,
              const KannenEnvironment &environment)
{
    const std::variant<KannenRequest, UsageError> request = readKannenArguments(arguments);
    if (const UsageError *error = std::get_if<UsageError>(&request))
        return usageError(err, error->message);
    return runKannen(std::get<KannenRequest>(request), out, err, environment);
}
