#pragma once
// The form, one object for the window and the page: the texts of the four edits and their
// up-downs' positions, which list is shown, the solution list and its chosen line, the chosen
// solution's steps and the marked step, each list's caret, the game's round, the link and the
// worksheet's answer, and every text they show. The handlers carry the names of the window's
// design (FormCreate, rm1Change, LBox1Click, PaintB1Paint). A face builds its controls, hands
// every event to the form and shows what the form says; no rule of what a list holds, what is
// chosen after an action or what a text says lives in a face.

#include "CanState.h"
#include "Canvas.h"
#include "DiagramVolumes.h"
#include "GameRound.h"
#include "LatticeDiagram.h"
#include "ListKind.h"
#include "PuzzleSeries.h"
#include "SolutionLines.h"
#include "StepSequence.h"
#include "VolumeCheck.h"
#include "WorksheetTexts.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KannenForm
{
public:
    static constexpr int kEdits = 4; // capA, capB, capC, goal
    // The longest list shown; a longer step list shows its first lines.
    static constexpr std::uint64_t kMostLines = SolutionLines::kMostRows;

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

    // The window's start: 8, 5, 3 and 4, nothing listed until FormCreate. `shortestWaysCommand`
    // names where the face turns the shortest ways on, for the list's tooltip.
    explicit KannenForm(std::string shortestWaysCommand = "„Kürzeste Wege“ (Strg+K)");

    // --- the handlers ---------------------------------------------------------------------------
    // Runs the solution search once for the initial volumes.
    void FormCreate();
    // A volume changed: new solution lines, an empty step list; in the game a new game.
    void rm1Change();
    // The solution list's choice changed to `row` (< solutionCount()), or to none (-1): the
    // chosen line's steps fill the step list; a line that names no target, and no line, leave
    // the step list as it is.
    void LBox1Click(std::int64_t row);
    // The diagram of a box of `box` pixels: the path, the marked step and the game's rings.
    void PaintB1Paint(Canvas &canvas, Size box) const;

    // --- the edits
    // -------------------------------------------------------------------------------- 0 <= edit <
    // kEdits. setText is the edit's change event: it runs rm1Change, as every change event does,
    // even one that leaves the text as it was (a paste of the same text).
    [[nodiscard]] const std::string &text(int edit) const;
    void setText(int edit, const std::string &text);
    [[nodiscard]] const VolumeTexts &texts() const { return m_texts; }
    // The up-down's arrow: one step (+1 or -1) from the edit's number held within the up-down's
    // range, or from its last position when the edit holds no number; the result is written
    // into the edit.
    void UpDownStep(int edit, int delta);
    [[nodiscard]] std::int32_t upDownPosition(int edit) const;
    // The volumes as ReadVolume reads the edits, each at least 1.
    [[nodiscard]] DiagramVolumes volumes() const;
    // Whether the edit's text reads as a volume of its own; one that does not is marked, and
    // the task text says what is used instead.
    [[nodiscard]] bool isReadable(int edit) const;
    // The volumes the diagram is drawn for: the game draws no goal lines for a goal that does
    // not read.
    [[nodiscard]] DiagramVolumes diagramVolumes() const;

    // --- "Kürzeste Wege" -------------------------------------------------------------------------
    // The solution list lists the shortest ways and the steps follow one; the chosen state stays
    // chosen where the other list holds it too. No change while the game runs.
    void setShortestWays(bool on);
    [[nodiscard]] bool isShortestWays() const { return m_kind == ListKind::ShortestWays; }
    [[nodiscard]] ListKind listKind() const { return m_kind; }

    // --- "Entfernungen" --------------------------------------------------------------------------
    // The map of distances over the diagram: every reachable distribution in the colour of its
    // least pours, a legend, and why the goal can or cannot be reached. Off at start.
    void setDistanceMap(bool on);
    [[nodiscard]] bool isDistanceMap() const { return m_distanceMap; }
    // The map as the diagram paints it under the path, for every picture of the diagram (the
    // worksheet's answer too); nothing while the mode is off.
    [[nodiscard]] DiagramOverlay distanceMarks() const;
    // Why the goal can or cannot be reached, while the map is on; empty otherwise.
    [[nodiscard]] std::string reachText() const;

    // --- what the form says
    // -----------------------------------------------------------------------
    [[nodiscard]] std::string solutionsCaption() const;
    [[nodiscard]] std::string stepsCaption() const;
    // The step list's name for screen readers, as its caption reads: "Gespielte Schritte" in
    // the game.
    [[nodiscard]] std::string stepsName() const;
    // The task text; while a volume does not read, which and what is used instead; in the game
    // its status.
    [[nodiscard]] std::string taskText() const;
    // The tooltips: what the list means, on its caption; why it holds no solution, on the list
    // while it shows "keine Lösungsmöglichkeit" (empty otherwise).
    [[nodiscard]] std::string solutionsMeaning() const;
    [[nodiscard]] std::string noSolutionReason() const;
    [[nodiscard]] std::string diagramDescription() const;

    // --- the lists
    // -------------------------------------------------------------------------------- The solution
    // list: at least one line ("keine Lösungsmöglichkeit" when there is none).
    [[nodiscard]] const SolutionLines &solutions() const { return m_solutions; }
    [[nodiscard]] std::uint64_t solutionCount() const { return m_solutions.rows(); }
    [[nodiscard]] std::vector<std::string> solutionLines(std::uint64_t first,
                                                         std::uint64_t count) const;
    [[nodiscard]] std::int64_t selectedSolution() const { return m_choice[0].selected; }

    // The step list: the chosen solution's steps, or the game's played steps.
    [[nodiscard]] const StepSequence *steps() const { return m_steps.get(); }
    [[nodiscard]] std::uint64_t stepCount() const;
    // The step lines; in the game each played step says which pour it was ("3: B → C").
    [[nodiscard]] std::vector<std::string> stepLines(std::uint64_t first,
                                                     std::uint64_t count) const;
    // A whole list is copied up to this many lines: 100 000 lines of up to 40 characters are a
    // few megabytes, which every clipboard and editor takes; a list of two billion lines is not
    // read in full.
    static constexpr std::uint64_t kMostCopiedLines = 100'000;
    // What "Kopieren" takes from a list: the chosen line, or with none the whole list up to
    // kMostCopiedLines lines, each as the list shows it (TABs kept) and ending in a newline, as
    // kannen prints them.
    [[nodiscard]] std::string copyText(List list) const;

    // Marks step `row` (< stepCount()) in the diagram, or none for -1.
    void markStep(std::int64_t row);
    [[nodiscard]] std::int64_t markedStep() const { return m_choice[1].selected; }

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

    // --- "Selbst umfüllen"
    // ------------------------------------------------------------------------ On starts a game for
    // the current volumes; off gives back the lists and their choices, or, after new volumes, the
    // lists the edits ask for.
    void setGameMode(bool on);
    [[nodiscard]] bool isGameMode() const { return m_gameMode; }
    // The face is pointed at with a finger (a touch screen without keys): the game's texts speak
    // of tapping, not of letters.
    void setTouch(bool touch);
    [[nodiscard]] bool isTouch() const { return m_session.isTouch(); }
    // The game being played; null while the mode is off or a volume does not read.
    [[nodiscard]] const PouringGame *game() const { return m_session.game(); }
    // The round: the game, its note, its commands and its texts, for the faces to show.
    [[nodiscard]] const GameRound &round() const { return m_session; }
    // A move of the round (a pour, a letter, a tap, a command): run on it, and the played steps
    // shown again when it changed what the round shows.
    void play(const std::function<void(GameRound &round)> &move);

    // --- "Rätselreihe"
    // ---------------------------------------------------------------------------- Plays `series`
    // in "Selbst umfüllen" from its current puzzle, which the edits then hold; each puzzle solved
    // keeps its best stars. endSeries() leaves the game as it is.
    void startSeries(PuzzleSeries series);
    // The worksheet's list of puzzles (typed, or chosen in the finder) played as a series; false
    // when the list does not read.
    bool startSeriesFromPuzzleList();
    void endSeries();
    [[nodiscard]] const PuzzleSeries *series() const { return m_series ? &*m_series : nullptr; }
    // Whether "Nächstes Rätsel" is offered: beside the game's commands, while a series runs.
    [[nodiscard]] bool offersSeriesNext() const { return m_series.has_value(); }
    // To puzzle `i` of the series (a new game of it); the next one after the current.
    void seriesGo(std::size_t i);
    void seriesNext();
    // Back to the first puzzle with no stars.
    void seriesStartOver();
    // The progress kept from an earlier round of the same series (PuzzleSeries::progressText);
    // one that does not fit is ignored, and so is any once the series is graded.
    void seriesRestore(const std::string &progress);
    // The stars the current puzzle earned when it was solved last, 0 until then.
    [[nodiscard]] int seriesEarned() const { return m_seriesEarned; }
    // The question to ask before seriesStartOver(), in a box of kSeriesStartOverTitle whose
    // button kSeriesStartOverYes starts over; empty when no star would be lost.
    [[nodiscard]] std::string seriesStartOverQuestion() const;
    static constexpr std::string_view kSeriesStartOverTitle = "Reihe neu beginnen";
    static constexpr std::string_view kSeriesStartOverYes = "Neu beginnen";
    // The answer views used on the series' current puzzle (the lists seen outside the game, the
    // map during the game); each kind costs a star as a hint does, once per puzzle.
    [[nodiscard]] int seriesPeeks() const { return int(m_peekedLists) + int(m_peekedMap); }
    // A learning package's page plays its series graded: only the game is offered. The game
    // stays on, the map off, the edits and the series as they are; nothing shows the answers.
    void setGraded(bool on);
    [[nodiscard]] bool isGraded() const { return m_graded; }
    // The commands a face offers now: the modes, the series' switch, the edits and the
    // worksheets (whose keys hold the answers).
    struct Offered
    {
        bool shortestWays = true;
        bool distanceMap = true;
        bool gameMode = true;
        bool series = true;
        bool edits = true;
        bool worksheets = true;
    };
    [[nodiscard]] Offered offered() const;
    // What a learning package holds: the series being played, from its start, else the puzzle
    // of the edits as a series of one.
    [[nodiscard]] PuzzleSeries packageSeries() const;
    // Why no learning package is made of the edits' puzzle, one line: a volume does not read, or
    // the puzzle cannot be played; empty while a series is played or the puzzle is one to play.
    [[nodiscard]] std::string packageProblem() const;

    // --- the worksheet and the link
    // --------------------------------------------------------------- The worksheet's answer for
    // the current volumes: the steps of the chosen line, or, with none chosen (or a list made for
    // other volumes, as in the game), of the list's line with the fewest pours; null when the list
    // has no solution.
    [[nodiscard]] std::unique_ptr<StepSequence> worksheetAnswer() const;
    // A worksheet of several puzzles: the list as typed, "8 5 3 4; 9 7 4 2" (until one is typed,
    // the puzzle of the edits with the list shown, none while an edit does not read), and the
    // puzzles it reads as, each answered from the list it names or the one shown.
    void setPuzzleListText(const std::string &text);
    // One puzzle more at the end of the list; the first one added replaces the edits' puzzle.
    void addToPuzzleList(const std::string &puzzle);
    [[nodiscard]] std::string puzzleListText() const;
    [[nodiscard]] PuzzleList puzzleList() const;

    // The address's fragment: the four texts as typed, with ",kurz" or ",spiel" for a mode; while
    // a series is played, the series ("reihe:8,5,3,4;9,7,4,2").
    [[nodiscard]] std::string link() const;
    // Opens a fragment as link() writes it (a leading '#' is dropped): the pieces go into the
    // edits as texts, missing ones keep theirs, and the mode follows the fifth piece. A series
    // link whose list does not read changes nothing and says why in linkError().
    void openLink(std::string_view fragment);
    // Why the link opened last was not taken; empty after one that was, and once a volume
    // changes.
    [[nodiscard]] const std::string &linkError() const { return m_linkError; }

    // --- what changed
    // ----------------------------------------------------------------------------- Counts every
    // change of what the form shows, so a face redraws only what changed.
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }
    // Count the new solution lists and the new step lists alone: a list goes back to its first
    // line then.
    [[nodiscard]] std::uint64_t listRevision() const { return m_listRevision; }
    [[nodiscard]] std::uint64_t stepsRevision() const { return m_stepsRevision; }

private:
    struct UpDownRange
    {
        std::int32_t min;
        std::int32_t max;
        std::int32_t position;
    };
    // A list's chosen line and caret, -1 for none.
    struct Choice
    {
        std::int64_t selected = -1;
        std::int64_t caret = -1;
    };

    [[nodiscard]] const Choice &choice(List list) const { return m_choice[std::size_t(list)]; }
    [[nodiscard]] std::uint64_t rowsOf(List list) const;
    void choose(List list, std::int64_t row);
    void showSteps(std::unique_ptr<StepSequence> steps);
    void clearSteps();
    void showGame();
    void newGame();

    std::string m_shortestWaysCommand;
    VolumeTexts m_texts;
    std::array<UpDownRange, kEdits> m_upDowns;
    ListKind m_kind = ListKind::FixedRuns;

    SolutionLines m_solutions;
    DiagramVolumes m_listVolumes; // what the solution list was made for
    std::unique_ptr<StepSequence> m_steps;
    std::array<Choice, 2> m_choice;

    // The game's round while the mode is on, and what to give back.
    bool m_distanceMap = false;
    std::optional<std::string> m_puzzleListText;
    std::optional<PuzzleSeries> m_series;
    std::string m_linkError;
    int m_seriesEarned = 0;
    bool m_peekedLists = false;
    bool m_peekedMap = false;
    bool m_graded = false;
    bool m_seriesMoving = false; // the edits take the series' next puzzle
    std::string m_seriesLeft;    // why the series ended while the game goes on
    bool m_gameMode = false;
    GameRound m_session;
    DiagramVolumes m_volumesBefore;
    std::int64_t m_markedBefore = -1;

    std::uint64_t m_revision = 0;
    std::uint64_t m_listRevision = 0;
    std::uint64_t m_stepsRevision = 0;
};
