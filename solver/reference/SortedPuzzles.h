#pragma once
// The puzzle finder's result the plain way: every triple walked in turn on one thread, all its
// puzzles kept and sorted at the end. What the finder lists in bounded memory is checked against
// it; it needs 24 bytes a puzzle, so it suits the smaller capacities or a narrow range of pours.

#include "PuzzleFinder.h"

#include <vector>

// The puzzles of `query`, most pours first, equal counts by capA, capB, capC and goal rising.
[[nodiscard]] std::vector<FoundPuzzle> sortedPuzzles(const PuzzleQuery &query,
                                                     const TripleWalk &walk);
