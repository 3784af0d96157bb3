#pragma once
// kannen --find: the puzzle finder on the command line.

#include "PuzzleFinder.h"

#include <atomic>
#include <iosfwd>

struct FindRequest
{
    PuzzleQuery query;
    bool shortest = false; // the shortest ways instead of the fixed runs
    bool json = false;     // JSON Lines instead of the table
    unsigned jobs = 0;     // threads; 0 for one per processor
    // Bytes of puzzles kept in memory; more go to a temporary file.
    std::size_t memoryBudget = PuzzleFinder::kDefaultMemoryBudget;

    friend bool operator==(const FindRequest &, const FindRequest &) = default;
};

// The exit status of a search that Ctrl-C ended, as a shell reports one.
inline constexpr int kInterruptedStatus = 130;

// What kannen says when memory runs out.
inline constexpr const char *kOutOfMemoryMessage = "kannen: zu wenig Speicher\n";

// Searches and writes the puzzles to `out`, the table with its header line or JSON Lines. With
// `progressBar`, a bar on `err` shows how far the search got. When `stop` turns true, the search
// ends early, what was found up to then is written (whole lines only) and the result is 130.
// When memory runs out, what was found is written the same way, kOutOfMemoryMessage goes to
// `err` and the result is 1. When the temporary file for the puzzles beyond the memory budget
// cannot be made or written, nothing is written to `out`, a message to `err`, and the result is
// 1. Otherwise 0, or 1 when `out` fails.
[[nodiscard]] int runFind(const FindRequest &request, std::ostream &out, std::ostream &err,
                          const std::atomic<bool> &stop, bool progressBar);
// The same over `walk` instead of the walk the request names.
[[nodiscard]] int runFind(const FindRequest &request, const TripleWalk &walk, std::ostream &out,
                          std::ostream &err, const std::atomic<bool> &stop, bool progressBar);
