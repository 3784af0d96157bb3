#include "FindCommand.h"

#include "FailureReason.h"
#include "LineWriter.h"
#include "MachineLines.h"
#include "ShortestSolutions.h"

#include <new>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>

namespace {

constexpr int kBarWidth = 30;

void drawBar(std::ostream &err, double done)
{
    const int filled = int(done * kBarWidth);
    err << "\rSuche [" << std::string(std::size_t(filled), '#')
        << std::string(std::size_t(kBarWidth - filled), ' ') << "] " << int(done * 100) << " %"
        << std::flush;
}

void clearBar(std::ostream &err)
{
    err << "\r\x1b[K" << std::flush;
}

int reportFileError(const PuzzleFileError &error, std::ostream &err)
{
    err << "kannen: ";
    switch (error.step()) {
    case PuzzleFileError::Step::Create:
        err << "kann keine Zwischendatei anlegen: ";
        break;
    case PuzzleFileError::Step::Write:
        err << "kann die Zwischendatei nicht schreiben: ";
        break;
    case PuzzleFileError::Step::Read:
        err << "kann die Zwischendatei nicht lesen: ";
        break;
    }
    err << failureReason(error.code().value()) << '\n';
    return 1;
}

} // namespace

int runFind(const FindRequest &request, std::ostream &out, std::ostream &err,
            const std::atomic<bool> &stop, bool progressBar)
{
    return runFind(
        request, request.shortest ? TripleWalk(forEachReachableState) : TripleWalk(fixedRunStates),
        out, err, stop, progressBar);
}

int runFind(const FindRequest &request, const TripleWalk &walk, std::ostream &out,
            std::ostream &err, const std::atomic<bool> &stop, bool progressBar)
{
    PuzzleFinder finder(request.query, walk, request.memoryBudget);
    const unsigned jobs =
        request.jobs > 0 ? request.jobs : std::max(1u, std::thread::hardware_concurrency());
    // Its block is taken before the search, which may use up the memory.
    LineWriter writer(out);
    bool outOfMemory = false;
    try {
        if (progressBar) {
            drawBar(err, 0);
            finder.run(jobs, stop, [&](double done) { drawBar(err, done); });
            clearBar(err);
        } else {
            finder.run(jobs, stop);
        }
    } catch (const PuzzleFileError &error) {
        // What was found may be only in part in the file: nothing is written.
        if (progressBar)
            clearBar(err);
        return reportFileError(error, err);
    } catch (const std::bad_alloc &) {
        if (progressBar)
            clearBar(err);
        outOfMemory = true;
    }

    if (!request.json)
        writer.block() += kPuzzleTableHeader;
    // A stopped search still writes all it found (of the smaller triples); a Ctrl-C while a
    // complete result is written ends the writing at a whole line.
    bool interrupted = !finder.isComplete();
    const bool stopWriting = !interrupted;
    bool written = true;
    try {
        finder.forEachPuzzle([&](const FoundPuzzle &puzzle) {
            if (stopWriting && stop.load(std::memory_order_relaxed)) {
                interrupted = true;
                return false;
            }
            if (request.json)
                appendJsonPuzzle(writer.block(), puzzle);
            else
                appendPuzzleRow(writer.block(), puzzle);
            written = writer.put();
            return written;
        });
    } catch (const PuzzleFileError &error) {
        // The lines gathered so far are written, so the output ends at a whole line.
        (void)writer.finish();
        return reportFileError(error, err);
    }
    if (written)
        written = writer.finish();
    if (!written) {
        err << "kannen: kann die Ausgabe nicht schreiben\n";
        return 1;
    }
    if (outOfMemory) {
        err << kOutOfMemoryMessage;
        return 1;
    }
    if (interrupted) {
        err << "kannen: abgebrochen\n";
        return kInterruptedStatus;
    }
    return 0;
}
