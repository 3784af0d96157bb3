#pragma once
// The German texts of the pouring game: what the task text area shows while the player pours.

#include "PouringGame.h"

#include <QString>
#include <optional>

// "A in B": the cans of a pour.
[[nodiscard]] QString pourText(Pour pour);

// What the status adds about the last thing the player did at this state.
struct GameNote
{
    std::optional<PourHint> hint; // asked for
    std::optional<Pour> refused;  // a pour that moves nothing
    std::optional<Can> source;    // typed, waiting for the target can's letter
};

// The status of `game`: the task and how to pour, the pours and hints so far, and the note; once
// a can holds the goal, the success with the least number of pours from the start, `fewest` (the
// hint at the start state).
[[nodiscard]] QString gameStatusText(const PouringGame &game, const GameNote &note,
                                     const PourHint &fewest);
