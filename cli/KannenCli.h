#pragma once
// kannen: prints the solution list, or the steps of one of its lines, for four volumes, as text
// or as JSON Lines; or finds puzzles. Plain C++: the text output loads no Qt library, and the
// diagram and worksheet files are drawn by kannen-render.

#include "FindCommand.h"
#include "KannenRequest.h"
#include "RenderJob.h"
#include "RenderProgram.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of kannen.
enum KannenStatus
{
    KannenOk = 0,
    KannenFailure = 1,
    KannenUsageError = 2,
    KannenInterrupted = kInterruptedStatus // --find stopped by Ctrl-C; the program then ends
                                           // by SIGINT itself, as a shell expects
};

// What kannen needs from outside the request.
struct KannenEnvironment
{
    // Draws a diagram or a worksheet and gives an exit status, passing its messages to `err`.
    std::function<int(const RenderJob &, std::ostream &err)> draw =
        [](const RenderJob &job, std::ostream &err) { return runRenderProgram(job, err); };
    // Whether --find shows its progress bar on `err` (kannen's standard error is a terminal).
    bool progressBar = false;
};

// Runs `request`. Results go to `out`, messages to `err`; on a usage error nothing reaches `out`.
[[nodiscard]] int runKannen(const KannenRequest &request, std::ostream &out, std::ostream &err,
                            const KannenEnvironment &environment = {});

// Reads `arguments` (the program name first) and runs them; a command line it does not take is a
// usage error.
[[nodiscard]] int runKannen(const std::vector<std::string> &arguments, std::ostream &out,
                            std::ostream &err, const KannenEnvironment &environment = {});
