#pragma once
// The German texts of the pouring game, for the window and the page alike: what the status shows
// while the player pours, and the cans picture's description. UTF-8.

#include "PouringGame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the game says of a puzzle whose full can A already holds the goal.
inline constexpr std::string_view kStartHoldsGoal = "Schon der Anfang hält das Zielvolumen.";

// "A in B": the cans of a pour.
[[nodiscard]] std::string pourText(Pour pour);

// "3: B → C": the pour that made played step `number`, beside the step's state.
[[nodiscard]] std::string playedPourText(std::uint64_t number, Pour pour);

// What the player did last, as the status's last line says it and a screen reader announces
// it: which pour it was and what the cans hold now.
enum class GameAction
{
    Poured,   // "A in B: A 3, B 5, C 0"
    Undone,   // "A in B zurückgenommen: A 8, B 0, C 0"
    Redone,   // "A in B wiederholt: A 3, B 5, C 0"
    Restarted // "Neu begonnen: A 8, B 0, C 0"
};
// `pour` is the pour poured, taken back or poured again (none for a new start); `reachedGoal`
// adds ", Ziel erreicht".
[[nodiscard]] std::string actionText(GameAction action, std::optional<Pour> pour,
                                     const CanState &now, bool reachedGoal);

// What the status adds about the last thing the player did at this state.
struct GameNote
{
    std::optional<PourHint> hint; // asked for
    std::optional<Pour> refused;  // a pour that moves nothing
    std::optional<Can> source;    // typed, waiting for the target can's letter
    std::string done;             // a pour, undo, redo or new start (actionText)
};

// The words a screen reader announces for `note`, the status's line of it: the pour done, the
// hint with the cans' contents, the refusal, the can waiting for its target; empty for none.
[[nodiscard]] std::string noteText(const GameNote &note, const CanState &now);

// The status of `game`: the task, how to pour until the player has done something, the pours and
// hints so far, and the note; once
// a can holds the goal, the success with the least number of pours from the start, `fewest` (the
// hint at the start state).
// With `touch` (a device without keys, pointed at with a finger) the texts speak of tapping.
// `InSeries`: a series' lines stand above and say what comes next, so a success is told in two
// lines, without the way back.
enum class GameStatusPlace
{
    OnItsOwn,
    InSeries
};
[[nodiscard]] std::string gameStatusText(const PouringGame &game, const GameNote &note,
                                         const PourHint &fewest, bool touch = false,
                                         GameStatusPlace place = GameStatusPlace::OnItsOwn);

// "Kanne A, 8 von 8": one can as a control of its own, and ", gewählt" while it waits for the can
// to pour into.
[[nodiscard]] std::string canLabel(const Capacities &caps, const CanState &state, Can can,
                                   bool chosen);

// "A 8 von 8, B 0 von 5, C 0 von 3", and ", Ziel erreicht" once `reachedGoal`: the cans picture.
[[nodiscard]] std::string cansDescription(const Capacities &caps, const CanState &state,
                                          bool reachedGoal);
