#pragma once
// What the solution list means, for its caption's tooltip, and why it holds no solution, for
// the list's tooltip while it shows "keine Lösungsmöglichkeit". Tooltips only: what the window
// shows stays as it is.

#include "VolumeCheck.h"

#include <QString>

// The caption's tooltip: the list follows the two fixed pouring runs, or, with `shortestWays`,
// all six pours.
[[nodiscard]] QString listMeaning(bool shortestWays);

// Why the list for these edit texts holds no solution (call it only then): a text that is not a
// volume, can A smaller than B or C (the fixed runs need it largest), a goal above can A, a goal
// that is no multiple of the greatest common divisor of the capacities, or, for the fixed runs,
// reachable states with the goal that only "Kürzeste Wege" lists.
[[nodiscard]] QString noSolutionReason(const VolumeTexts &texts, bool shortestWays);
