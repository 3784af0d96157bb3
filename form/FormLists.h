#pragma once
// The form's two lists: LBox1 with the solutions, of the kind asked for, and LBox2 with the
// steps of the chosen solution or the game's played steps; each list's chosen line and caret,
// the keys that move through them, and what "Kopieren" takes from them. While the step list
// shows the played steps the game hides the solution list: it keeps its lines and its choice,
// and no key or focus moves through it. The form hands in the volumes; a new list goes back to
// its first line, which listRevision() and stepsRevision() count.

#include "CanState.h"
#include "DiagramVolumes.h"
#include "ListKind.h"
#include "Pour.h"
#include "SolutionLines.h"
#include "StepSequence.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FormLists
{
public:
    // The longest list shown; a longer step list shows its first lines.
    static constexpr std::uint64_t kMostLines = SolutionLines::kMostRows;
    // A whole list is copied up to this many lines: 100 000 lines of up to 40 characters are a
    // few megabytes, which every clipboard and editor takes; a list of two billion lines is not
    // read in full.
    static constexpr std::uint64_t kMostCopiedLines = 100'000;

    // The two lists: LBox1 with the solutions, LBox2 with the steps.
    enum class List
    {
        Solutions,
        Steps
    };
    // The keys that move through a list.
    enum class ListKey
    {
        Up,
        Down,
        PageUp,
        PageDown,
        Home,
        End
    };

    // --- making the lists -----------------------------------------------------------------------
    // A new solution list of kind() for `volumes`, no line chosen, and an empty step list.
    void make(const DiagramVolumes &volumes);
    // A new solution list of `kind` for `volumes`; the chosen state stays chosen where the new
    // list holds it too.
    void switchKind(ListKind kind, const DiagramVolumes &volumes);
    [[nodiscard]] ListKind kind() const { return m_kind; }
    // What the solution list was made for.
    [[nodiscard]] const DiagramVolumes &listVolumes() const { return m_listVolumes; }
    // The solution list's choice changed to `row` (< solutionCount()), or to none (-1): the
    // chosen line's steps fill the step list; a line that names no target, and no line, leave
    // the step list as it is.
    void chooseSolution(std::int64_t row);
    // The game's played steps, from its start, and the pours that made them (`pours[i]` led
    // from `played[i]` to `played[i + 1]`); the solution list is hidden until the step list is
    // cleared or shows a solution's steps again.
    void showPlayed(std::vector<CanState> played, std::vector<Pour> pours);
    void clearSteps();

    // --- the solution list ----------------------------------------------------------------------
    // At least one line ("keine Lösungsmöglichkeit" when there is none) once made.
    [[nodiscard]] const SolutionLines &solutions() const { return m_solutions; }
    [[nodiscard]] std::uint64_t solutionCount() const { return m_solutions.rows(); }
    [[nodiscard]] std::vector<std::string> solutionLines(std::uint64_t first,
                                                         std::uint64_t count) const;
    [[nodiscard]] std::int64_t selectedSolution() const { return m_choice[0].selected; }
    // The state the chosen line leads to; none without a chosen line or for a line that names
    // no target.
    [[nodiscard]] std::optional<CanState> chosenTarget() const;

    // --- the step list --------------------------------------------------------------------------
    [[nodiscard]] const StepSequence *steps() const { return m_steps.get(); }
    [[nodiscard]] std::shared_ptr<const StepSequence> sharedSteps() const { return m_steps; }
    [[nodiscard]] std::uint64_t stepCount() const;
    // The step lines; each played step says which pour it was ("3: B → C").
    [[nodiscard]] std::vector<std::string> stepLines(std::uint64_t first,
                                                     std::uint64_t count) const;
    // The step line of the fullest each of `cans` gets: the water of the first step, or less
    // where a can is smaller. With the digits all of one width no step line is wider, so the
    // list sets its columns by it. Empty while the list holds no steps.
    [[nodiscard]] std::string widestStepLine(const DiagramVolumes &cans) const;
    // Marks step `row` (< stepCount()) in the diagram, or none for -1.
    void markStep(std::int64_t row);
    [[nodiscard]] std::int64_t markedStep() const { return m_choice[1].selected; }

    // --- both lists -----------------------------------------------------------------------------
    // What "Kopieren" takes from a list: the chosen line, or with none the whole list up to
    // kMostCopiedLines lines, each as the list shows it (TABs kept) and ending in a newline, as
    // kannen prints them.
    [[nodiscard]] std::string copyText(List list) const;
    // The line a list's keys move from (-1 for none): the chosen line, or where the focus put the
    // caret. A new list has none.
    [[nodiscard]] std::int64_t caret(List list) const { return choice(list).caret; }
    // The list took the focus; from the keyboard it puts the caret on the first line when it has
    // none, as the desktop's list boxes do (a pointer chooses a line itself).
    void listFocus(List list, bool byPointer);
    // A move key in a list that shows `visibleRows` lines: Up and Down one line, PageUp and
    // PageDown one page less a line, Home and End to the ends; without a caret the moves start
    // just above the first line. The line moved to is chosen.
    void listKey(List list, ListKey key, int visibleRows);

    // --- what changed ---------------------------------------------------------------------------
    // Counts every change of what the lists show.
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }
    // Count the new solution lists and the new step lists alone: a list goes back to its first
    // line then.
    [[nodiscard]] std::uint64_t listRevision() const { return m_listRevision; }
    [[nodiscard]] std::uint64_t stepsRevision() const { return m_stepsRevision; }

private:
    // A list's chosen line and caret, -1 for none.
    struct Choice
    {
        std::int64_t selected = -1;
        std::int64_t caret = -1;
    };

    [[nodiscard]] const Choice &choice(List list) const { return m_choice[std::size_t(list)]; }
    [[nodiscard]] std::uint64_t rowsOf(List list) const;
    void choose(List list, std::int64_t row);
    void showSteps(std::shared_ptr<const StepSequence> steps, bool played);

    ListKind m_kind = ListKind::FixedRuns;
    SolutionLines m_solutions;
    DiagramVolumes m_listVolumes;
    std::shared_ptr<const StepSequence> m_steps;
    bool m_played = false;           // the step list holds the game's played steps
    std::vector<Pour> m_playedPours; // and the pours that made them
    std::array<Choice, 2> m_choice;

    std::uint64_t m_revision = 0;
    std::uint64_t m_listRevision = 0;
    std::uint64_t m_stepsRevision = 0;
};
