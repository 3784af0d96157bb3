#pragma once
// What the solution list means, for its caption's tooltip, and why it holds no solution, for
// the list's tooltip while it shows "keine Lösungsmöglichkeit". Tooltips only: what is shown
// stays as it is. UTF-8.

#include "VolumeCheck.h"

#include <string>
#include <string_view>

// The caption's tooltip: the list follows the two fixed pouring runs, or, with `shortestWays`,
// all six pours.
[[nodiscard]] std::string listMeaning(bool shortestWays);

// Why the list for these edit texts holds no solution (call it only then): a text that is not a
// volume, can A smaller than B or C (the fixed runs need it largest), a goal above can A, a goal
// that is no multiple of the greatest common divisor of the capacities, or, for the fixed runs,
// reachable states with the goal that only the shortest ways list; `shortestWaysCommand` says
// where the person turns those on, "Ansicht › Kürzeste Wege (Strg+K)" in the window.
[[nodiscard]] std::string noSolutionReason(const VolumeTexts &texts, bool shortestWays,
                                           std::string_view shortestWaysCommand);
