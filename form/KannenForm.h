#pragma once
// The form, one object for the window and the page, over parts of one job each: the four edits
// (VolumeEdits), the two lists with their choice, caret and steps (FormLists), the game's round
// (GameRound), the series in play (SeriesPlay) and the worksheets (WorksheetModel). The form
// holds the modes, the link and every command's state, ties the parts together and says what
// reads several of them at once. The handlers carry the names of the window's design
// (FormCreate, rm1Change, LBox1Click, PaintB1Paint). A face builds its controls, hands every
// event to the form and shows what the form says; no rule of what a list holds, what is chosen
// after an action, which command is offered or what a text says lives in a face.

#include "CanState.h"
#include "Canvas.h"
#include "DiagramScene.h"
#include "DiagramVolumes.h"
#include "FormCommands.h"
#include "FormLists.h"
#include "GameRound.h"
#include "LatticeDiagram.h"
#include "ListKind.h"
#include "PuzzleSeries.h"
#include "SeriesPlay.h"
#include "SolutionLines.h"
#include "StepSequence.h"
#include "VolumeCheck.h"
#include "VolumeEdits.h"
#include "WorksheetModel.h"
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
    static constexpr int kEdits = VolumeEdits::kEdits;
    using List = FormLists::List;
    using ListKey = FormLists::ListKey;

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
    // The diagram as every picture of it shows it: the window's, its files and the page's. The
    // scene's path and layers hold until the form next changes.
    [[nodiscard]] DiagramScene diagram() const;

    // --- the edits
    // -------------------------------------------------------------------------------- 0 <= edit <
    // kEdits. setText is the edit's change event: it runs rm1Change, as every change event does,
    // even one that leaves the text as it was (a paste of the same text).
    [[nodiscard]] const VolumeEdits &edits() const { return m_edits; }
    [[nodiscard]] const std::string &text(int edit) const { return m_edits.text(edit); }
    void setText(int edit, const std::string &text);
    [[nodiscard]] const VolumeTexts &texts() const { return m_edits.texts(); }
    // The up-down's arrow, as VolumeEdits steps it; the result is written into the edit.
    void UpDownStep(int edit, int delta);
    // The volumes as ReadVolume reads the edits, each at least 1.
    [[nodiscard]] DiagramVolumes volumes() const { return m_edits.volumes(); }
    // The volumes the diagram is drawn for: the game draws no goal lines for a goal that does
    // not read.
    [[nodiscard]] DiagramVolumes diagramVolumes() const;

    // --- "Kürzeste Wege" -------------------------------------------------------------------------
    // The solution list lists the shortest ways and the steps follow one; the chosen state stays
    // chosen where the other list holds it too. No change while the game runs.
    void setShortestWays(bool on);
    [[nodiscard]] bool isShortestWays() const { return listKind() == ListKind::ShortestWays; }
    [[nodiscard]] ListKind listKind() const { return m_lists.kind(); }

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

    // --- the lists ------------------------------------------------------------------------------
    // The solution list and the step list, each with its choice and caret.
    [[nodiscard]] const FormLists &lists() const { return m_lists; }
    // The steps the diagram draws: the chosen solution's, or the game's played steps.
    [[nodiscard]] const StepSequence *steps() const { return m_lists.steps(); }
    // Marks step `row` (< stepCount()) in the diagram, or none for -1.
    void markStep(std::int64_t row);
    // The list took the focus, and a move key in a list: as FormLists has them.
    void listFocus(List list, bool byPointer);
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
    // The worksheet's list of puzzles (typed, or chosen in the finder) as a series; none when the
    // list does not read.
    [[nodiscard]] std::optional<PuzzleSeries> puzzleListSeries() const;
    // That list played as a series; false when the list does not read.
    bool startSeriesFromPuzzleList();
    void endSeries();
    // The series in play: the series, its stars and what its puzzle's answers cost.
    [[nodiscard]] const SeriesPlay &seriesPlay() const { return m_seriesPlay; }
    // To puzzle `i` of the series (a new game of it); the next one after the current.
    void seriesGo(std::size_t i);
    void seriesNext();
    // Back to the first puzzle with no stars.
    void seriesStartOver();
    // The progress kept from an earlier round of the same series (PuzzleSeries::progressText);
    // one that does not fit is ignored, and so is any once the series is graded.
    void seriesRestore(const std::string &progress);
    // A learning package's page plays its series graded: only the game is offered. The game
    // stays on, the map off, the edits and the series as they are; nothing shows the answers.
    void setGraded(bool on);
    // What is offered now: the modes, the series' switch, the edits and the worksheets (whose
    // keys hold the answers); command() gives the faces' commands their state from it.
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
    // Whether `command` acts now, and whether its switch is on: the faces set their menu entries
    // and buttons from this alone.
    [[nodiscard]] CommandState command(Command command) const;
    // What a learning package holds: the series being played, from its start, else the puzzle
    // of the edits as a series of one.
    [[nodiscard]] PuzzleSeries packageSeries() const;
    // Why no learning package is made of the edits' puzzle, one line: a volume does not read, or
    // the puzzle cannot be played; empty while a series is played or the puzzle is one to play.
    [[nodiscard]] std::string packageProblem() const;
    // A puzzle found or listed opened in the form: the game off, the list of its kind, its
    // volumes in the edits.
    void openPuzzle(const WorksheetPuzzle &puzzle);

    // --- the worksheet and the link
    // --------------------------------------------------------------- The worksheet's answer for
    // the current volumes: the steps of the chosen line, or, with none chosen (or a list made for
    // other volumes, as in the game), of the list's line with the fewest pours; null when the list
    // has no solution.
    [[nodiscard]] std::unique_ptr<StepSequence> worksheetAnswer() const;
    // The worksheet of the edits' puzzle: that answer, the map under its path.
    [[nodiscard]] PuzzleSheet sheet() const;
    // A worksheet of several puzzles: the list as typed, "8 5 3 4; 9 7 4 2" (until one is typed,
    // the puzzle of the edits with the list shown, none while an edit does not read), and the
    // puzzles it reads as, each answered from the list it names or the one shown.
    void setPuzzleListText(const std::string &text);
    // One puzzle more at the end of the list; the first one added replaces the edits' puzzle.
    void addToPuzzleList(const std::string &puzzle);
    [[nodiscard]] std::string puzzleListText() const;
    [[nodiscard]] PuzzleList puzzleList() const;
    // The list's sheets, one for each puzzle it reads as (none when it does not read).
    [[nodiscard]] std::vector<PuzzleSheet> puzzleSheets() const;
    [[nodiscard]] const WorksheetModel &worksheet() const { return m_worksheet; }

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
    [[nodiscard]] std::uint64_t revision() const
    {
        return m_revision + m_lists.revision() + m_seriesPlay.revision() + m_worksheet.revision();
    }

private:
    void showGame();
    void newGame();

    // The edits take `v` as if typed, with no change event.
    void openVolumes(const DiagramVolumes &v);
    // The edits' puzzle with the list shown, for the worksheet's list; none while an edit does
    // not read, which would be listed as the 1 it counts as.
    [[nodiscard]] std::optional<WorksheetPuzzle> editsPuzzle() const;

    std::string m_shortestWaysCommand;
    VolumeEdits m_edits;
    FormLists m_lists;

    // The game's round while the mode is on, and what to give back.
    bool m_distanceMap = false;
    WorksheetModel m_worksheet;
    SeriesPlay m_seriesPlay;
    std::string m_linkError;
    bool m_seriesMoving = false; // the edits take the series' next puzzle
    bool m_gameMode = false;
    GameRound m_session;
    DiagramVolumes m_volumesBefore;
    std::int64_t m_markedBefore = -1;

    std::uint64_t m_revision = 0;
};
