#pragma once
// The lines the two lists show, made from the solver's values and read back from their text.
// No Qt: the window, kannen, the tests and the fuzzers share them.

#include "CanState.h"
#include "Solution.h"

#include <optional>
#include <string>
#include <string_view>

// The one line of a solution list without solutions.
inline constexpr std::string_view kNoSolutionLine = "keine Lösungsmöglichkeit";

// "(A,B,C)" TAB N " Umfüllungen"; the word stays plural for N = 1. A count that is only an
// upper bound reads "(A,B,C)" TAB "höchstens " N " Umfüllungen".
[[nodiscard]] std::string solutionLine(const Solution &solution);

// The target state of a solution line, or nothing when the line does not begin with "(" (the
// step list then keeps its lines). A and B are the pieces up to the next "," each, C the piece up
// to the TAB; a missing separator gives an empty piece. Pieces read as ParseInteger reads them.
[[nodiscard]] std::optional<CanState> readSolutionTarget(std::string_view line);

// The state of a step line (TAB A TAB B TAB C): the first character is dropped, A and B are the
// pieces up to the next TAB each (empty when there is none), C is whatever remains. Pieces read
// as ParseInteger reads them; exact for every line stepLine writes.
[[nodiscard]] CanState readStepLine(std::string_view line);
