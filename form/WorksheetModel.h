#pragma once
// The worksheets' model: the list of puzzles as typed, what it reads as, the answer of the
// edits' puzzle, and each sheet as the window prints it and the page shows it, as plain values.
// It knows the edits and the lists only as the values it is handed: the form decides when each
// of its changes happens.

#include "CanState.h"
#include "DiagramScene.h"
#include "DiagramVolumes.h"
#include "LatticeDiagram.h"
#include "ListKind.h"
#include "PuzzleSeries.h"
#include "StepSequence.h"
#include "WorksheetTexts.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One puzzle's sheet: a task page and its key's page.
struct PuzzleSheet
{
    DiagramVolumes volumes;
    std::string title = "Umfüllen mit drei Kannen"; // the task page's heading
    std::string answerTitle = "Lösung";             // the key's heading
    // Which list the answer comes from, after the answer's text; empty for none.
    std::string source;
    // The answer's steps (line 0 the start state); null when the puzzle has none.
    std::shared_ptr<const StepSequence> answer;
    WorksheetTexts texts;
    // The task's blank diagram and the key's, with the answer's path over its marks. Their
    // steps are `answer`'s, which lives as long as any copy of the sheet.
    DiagramScene task;
    DiagramScene key;
};

// The sheet of `volumes` answered by `answer` (may be null), `marks` under the key's path.
[[nodiscard]] PuzzleSheet sheetOf(const DiagramVolumes &volumes,
                                  std::shared_ptr<const StepSequence> answer,
                                  const DiagramOverlay &marks = {});
// The sheet of puzzle `number` (from 1) of `count`, numbered in its headings, answered by the
// line with the fewest pours of the list it names and naming that list.
[[nodiscard]] PuzzleSheet sheetOf(const WorksheetPuzzle &puzzle, std::size_t number,
                                  std::size_t count);
// A sheet for each puzzle, numbered in their headings, each answered by the line with the fewest
// pours of the list it names and naming that list.
[[nodiscard]] std::vector<PuzzleSheet> sheets(const std::vector<WorksheetPuzzle> &puzzles);

class WorksheetModel
{
public:
    // The list as typed, "8 5 3 4; 9 7 4 2".
    void setText(const std::string &text);
    // One puzzle more at the end of the list; the first one added replaces the edits' puzzle.
    void add(const std::string &puzzle);
    // The list as typed; until one is typed the edits' puzzle `edits`, or nothing when that is
    // none (an edit does not read).
    [[nodiscard]] std::string text(const std::optional<WorksheetPuzzle> &edits) const;
    // What the list reads as, each puzzle without a list of its own answered from `kind`.
    [[nodiscard]] PuzzleList list(const std::optional<WorksheetPuzzle> &edits, ListKind kind) const;
    // The list as a series; none when it does not read.
    [[nodiscard]] std::optional<PuzzleSeries>
    asSeries(const std::optional<WorksheetPuzzle> &edits) const;

    // The answer for `volumes` from the list of `kind`: the steps to `chosen`, or, with none
    // chosen, of the line with the fewest pours; null when the list has no solution.
    [[nodiscard]] static std::unique_ptr<StepSequence>
    answer(const DiagramVolumes &volumes, ListKind kind, const std::optional<CanState> &chosen);

    // Counts every change of the typed list.
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }

private:
    std::optional<std::string> m_text;
    std::uint64_t m_revision = 0;
};
