#pragma once
// The printed worksheet's German texts, for the window's worksheet and the page's alike: the
// task, what the diagram shows, the volumes, the answer and its step table. UTF-8.

#include "CanState.h"
#include "DiagramVolumes.h"
#include "StepSequence.h"

#include <array>
#include <cstdint>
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
