#pragma once
// The page's own German texts made from the solver's values: the printed worksheet's; and the
// page's words for the guide and the "Über" box. The game's status, the descriptions, the guide
// and the "Über" box are the window's own (GameTexts.h, DiagramDescription.h, ProgramTexts.h).

#include "CanState.h"
#include "DiagramVolumes.h"
#include "PouringGame.h"
#include "ProgramTexts.h"
#include "StepSequence.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The page's buttons and keys, as the guide and the "Über" box name them; Alt+N starts a game
// anew, since browsers keep Ctrl+N for a new window.
[[nodiscard]] CommandWords pageCommandWords();
