#pragma once
// The printed worksheet's German texts, for the window's worksheet and the page's alike: the
// task, what the diagram shows, the volumes, the answer and its step table. UTF-8.

#include "CanState.h"
#include "DiagramVolumes.h"
#include "ListKind.h"
#include "StepSequence.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

// --- a worksheet of several puzzles ------------------------------------------------------------

// One puzzle of a worksheet and the list its answer comes from.
struct WorksheetPuzzle
{
    DiagramVolumes volumes;
    ListKind kind = ListKind::FixedRuns;

    friend bool operator==(const WorksheetPuzzle &, const WorksheetPuzzle &) = default;
};

// A worksheet holds at most this many puzzles: two pages each.
inline constexpr std::size_t kMostWorksheetPuzzles = 50;

// A typed list of puzzles, "8 5 3 4; 9 7 4 2; 12 7 5 6": puzzles apart by ';' or a line break,
// each four volumes apart by blanks or commas, optionally followed by "kurz" (its answer from the
// shortest ways) or "fest" (from the fixed runs); without either from `kind`. `error` says what
// does not read, and then `puzzles` is empty.
// Puzzles also part at a lone carriage return, blanks include the no-break spaces, and a UTF-8
// byte order mark at the start is passed over; a text in UTF-16 is named as such. A word that
// does not read is quoted with at most its first kMostQuotedCharacters characters. `holder`
// names what the list makes in the message on too many puzzles.
struct PuzzleList
{
    std::vector<WorksheetPuzzle> puzzles;
    std::string error;
};
[[nodiscard]] PuzzleList readPuzzleList(std::string_view text, ListKind kind,
                                        std::string_view holder = "Ein Arbeitsblatt");
// A list longer than this holds more than any worksheet or series takes (50 puzzles of four
// volumes of ten digits need less than 3 KB): it is refused at once, and a file is read no
// further.
inline constexpr std::size_t kMostPuzzleListBytes = 64 * 1024;
inline constexpr std::size_t kMostQuotedCharacters = 24;
// What readPuzzleList says of a text longer than kMostPuzzleListBytes.
[[nodiscard]] std::string puzzleListTooLong();
// The list as readPuzzleList reads it back, each puzzle with its list named.
[[nodiscard]] std::string puzzleListText(const std::vector<WorksheetPuzzle> &puzzles);

// The key's steps for a puzzle: the first line with the fewest pours of its list; null where the
// list has no solution.
[[nodiscard]] std::unique_ptr<StepSequence> fewestPoursAnswer(const WorksheetPuzzle &puzzle);
// Which list the key's answer comes from, one sentence.
[[nodiscard]] std::string answerSource(ListKind kind);
// The headings of puzzle `number` (from 1) of `count` on its task page and its key's page.
[[nodiscard]] std::string puzzleTitle(std::size_t number, std::size_t count);
[[nodiscard]] std::string puzzleAnswerTitle(std::size_t number, std::size_t count);
