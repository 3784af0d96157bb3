#pragma once
// The lines kannen writes for programs rather than people: JSON Lines (one object per line, keys
// in a fixed order, no blanks) and the finder's tab-separated table. Each function appends one
// line and its line end to `buffer`.

#include "CanState.h"
#include "PuzzleFinder.h"

#include <cstdint>
#include <optional>
#include <string>

// {"state":[A,B,C],"pours":N}
void appendJsonSolution(std::string &buffer, const CanState &state, std::uint64_t pours);
// {"index":I,"state":[A,B,C]}, I counting from 0 at the start state.
void appendJsonStep(std::string &buffer, std::uint64_t index, const CanState &state);

// The finder's table: the header line, then capA TAB capB TAB capC TAB goal TAB pours.
inline constexpr const char *kPuzzleTableHeader = "capA\tcapB\tcapC\tgoal\tpours\n";
void appendPuzzleRow(std::string &buffer, const FoundPuzzle &puzzle);
// {"capA":A,"capB":B,"capC":C,"goal":G,"pours":N}
void appendJsonPuzzle(std::string &buffer, const FoundPuzzle &puzzle);
