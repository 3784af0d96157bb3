#pragma once
// The page's German texts made from the solver's values: the game's status, the diagram's
// description for screen readers, the cans' description.

#include "CanState.h"
#include "DiagramVolumes.h"
#include "PouringGame.h"
#include "StepSequence.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// "A in B": the cans of a pour.
[[nodiscard]] std::string pourName(Pour pour);

// What the status adds about the last thing the player did at this state.
struct PourNote
{
    std::optional<PourHint> hint; // asked for
    std::optional<Pour> refused;  // a pour that moves nothing
    std::optional<Can> source;    // typed, waiting for the target can's letter
};

// The status of `game`: the task and how to pour, the pours and hints so far, and the note; once
// a can holds the goal, the success with the least number of pours from the start, `fewest`.
[[nodiscard]] std::string gameStatus(const PouringGame &game, const PourNote &note,
                                     const PourHint &fewest);

// What the diagram shows: the volumes, and with `steps` (may be null) the path's length and
// end, and the marked step (0 <= *markedStep < steps->size()).
[[nodiscard]] std::string describeDiagram(const DiagramVolumes &volumes, const StepSequence *steps,
                                          std::optional<std::uint64_t> markedStep);

// "A 8 von 8, B 0 von 5, C 0 von 3": the contents and capacities of the cans picture.
[[nodiscard]] std::string describeCans(const Capacities &caps, const CanState &state);

// The worksheet's texts, as the window's printed worksheet words them: the task, what the
// diagram shows, the volumes, and the answer.
struct WorksheetTexts
{
    std::string task;
    std::string diagram;
    std::string volumes;
    std::string answer; // "Eine Lösung: …", or that there is none
};
[[nodiscard]] WorksheetTexts worksheetTexts(const DiagramVolumes &volumes,
                                            const StepSequence *answer);

// The rows of the answer's step table, each "Schritt", A, B, C, for at most `capacity` (>= 2)
// rows: a longer answer keeps its first rows, a row of "…" and its last step, and `note` says
// what was cut.
struct AnswerTable
{
    std::vector<std::array<std::string, 4>> rows;
    std::string note;
};
[[nodiscard]] AnswerTable answerTable(const StepSequence &answer, std::uint64_t capacity);

// A count with German thousands separators: 8.888.888.888.
[[nodiscard]] std::string germanNumber(std::int64_t value);
