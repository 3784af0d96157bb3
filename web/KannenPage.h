#pragma once
// The page's state, one object, as the window holds it in its controls: the texts of the four
// edits and their up-downs' positions, which list is shown, the solution list read by index, the
// chosen solution's steps, the marked step and the game. The browser side only shows what this
// gives and passes on what the person does; every rule answers here, from the same code as the
// window.

#include "CanState.h"
#include "Canvas.h"
#include "DiagramVolumes.h"
#include "GameSession.h"
#include "SolutionSearch.h"
#include "StepSequence.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KannenPage
{
public:
    static constexpr int kEdits = 4; // capA, capB, capC, goal
    // The longest list shown; a longer step list shows its first lines, as in the window.
    static constexpr std::uint64_t kMostLines = 2147483647;

    // The window's start: 8, 5, 3 and 4, the solution list made.
    KannenPage();

    // 0 <= edit < kEdits. Setting a text runs the change handler when the text changes.
    [[nodiscard]] const std::string &text(int edit) const;
    void setText(int edit, const std::string &text);
    // The up-down's arrow: one step (+1 or -1) from the edit's number held within the up-down's
    // range, or from its last position when the edit holds no number.
    void step(int edit, int delta);
    [[nodiscard]] DiagramVolumes volumes() const;

    // "Kürzeste Wege": the solution list lists the shortest ways and the steps follow one.
    void setShortestWays(bool on);
    [[nodiscard]] bool isShortestWays() const { return m_shortestWays; }
    [[nodiscard]] std::string solutionsCaption() const;
    // The tooltips: what the list means, on its caption; why it holds no solution, on the list
    // while it shows "keine Lösungsmöglichkeit" (empty otherwise).
    [[nodiscard]] std::string solutionsMeaning() const;
    [[nodiscard]] std::string noSolutionReason() const;

    // The solution list: at least one line ("keine Lösungsmöglichkeit" when there is none).
    [[nodiscard]] std::uint64_t solutionCount() const { return m_solutionRows; }
    // Up to `count` lines from `first`, as the list shows them.
    [[nodiscard]] std::vector<std::string> solutionLines(std::uint64_t first, std::uint64_t count);
    // Chooses line `row` (< solutionCount()), or none for -1: its steps fill the step list.
    void selectSolution(std::int64_t row);
    [[nodiscard]] std::int64_t selectedSolution() const { return m_selectedSolution; }

    // The step list: the chosen solution's steps, or the game's played steps.
    [[nodiscard]] std::uint64_t stepCount() const;
    [[nodiscard]] std::vector<std::string> stepLines(std::uint64_t first,
                                                     std::uint64_t count) const;
    [[nodiscard]] std::string stepsCaption() const;
    // Marks step `row` (< stepCount()) in the diagram, or none for -1.
    void markStep(std::int64_t row);
    [[nodiscard]] std::int64_t markedStep() const { return m_markedStep; }
    [[nodiscard]] const StepSequence *steps() const { return m_steps.get(); }

    // The task text, or in the game its status.
    [[nodiscard]] std::string taskText() const;
    [[nodiscard]] std::string diagramDescription() const;

    // "Selbst umfüllen": on starts a game for the current volumes; off gives back the lists.
    void setGameMode(bool on);
    [[nodiscard]] bool isGameMode() const { return m_gameMode; }
    // The game being played; null while the mode is off or a volume does not read.
    [[nodiscard]] const PouringGame *game() const { return m_session.game(); }
    // The states one pour away, in the order of the pours.
    [[nodiscard]] std::vector<PouringGame::Move> gameMoves() const { return m_session.moves(); }
    [[nodiscard]] GameSession::Commands gameCommands() const { return m_session.commands(); }
    bool pour(Pour pour);
    // A can's letter: the first names the source, the next one the target and pours.
    void canKey(Can can);
    void undo();
    void redo();
    void restart();
    void hint();
    [[nodiscard]] std::string cansDescription() const { return m_session.cansDescription(); }

    // The pictures for a box of `box` pixels: the diagram with the path, the marked step and
    // the game's rings; the game's cans.
    void paintDiagram(Canvas &canvas, Size box) const;
    void paintCans(Canvas &canvas, Size box) const;
    // Pours into the game's target nearest to `click` in a diagram of `box` pixels, if one lies
    // near enough.
    bool pourAt(Point click, Size box);
    // Where the states one pour away lie in a diagram of `box` pixels, in the order of
    // gameMoves().
    [[nodiscard]] std::vector<Point> targetPoints(Size box) const;

    // The worksheet's answer: the steps of the chosen solution line, or of the first one; null
    // when the list has none.
    [[nodiscard]] std::unique_ptr<StepSequence> worksheetAnswer();

    // The address's fragment: "8,5,3,4", with ",kurz" or ",spiel" for a mode.
    [[nodiscard]] std::string link() const;
    // Opens a fragment as link() writes it (a leading '#' is dropped): the pieces go into the
    // edits as texts, missing ones keep theirs, and the mode follows the fifth piece.
    void openLink(std::string_view fragment);

    // Counts every change of the list, the steps, the mark or the game, so the page redraws only
    // what changed.
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }
    // Count the new solution lists and the new step lists alone: the lists go back to their
    // first line and lose their selection then.
    [[nodiscard]] std::uint64_t listRevision() const { return m_listRevision; }
    [[nodiscard]] std::uint64_t stepsRevision() const { return m_stepsRevision; }

private:
    struct UpDownRange
    {
        std::int32_t min;
        std::int32_t max;
        std::int32_t position;
    };

    void rm1Change();
    void showSteps(std::unique_ptr<StepSequence> steps);
    [[nodiscard]] std::unique_ptr<SolutionSequence> newSearch() const;
    [[nodiscard]] std::unique_ptr<StepSequence> stepsTo(const CanState &target) const;
    void showGame();
    void newGame();

    std::array<std::string, kEdits> m_texts;
    std::array<UpDownRange, kEdits> m_upDowns;
    bool m_shortestWays = false;

    // The solution list and a cursor that reads on from the last line read.
    std::uint64_t m_solutionCount = 0;
    std::uint64_t m_solutionRows = 0;
    std::unique_ptr<SolutionSequence> m_cursor;
    std::uint64_t m_cursorRow = 0;
    std::int64_t m_selectedSolution = -1;

    std::unique_ptr<StepSequence> m_steps;
    std::int64_t m_markedStep = -1;

    // The game's round while the mode is on, and what to give back.
    bool m_gameMode = false;
    GameSession m_session;
    DiagramVolumes m_volumesBefore;
    std::int64_t m_markedBefore = -1;

    std::uint64_t m_revision = 0;
    std::uint64_t m_listRevision = 0;
    std::uint64_t m_stepsRevision = 0;
};
