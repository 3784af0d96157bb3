/*
 * Joins the edits, the two lists, the game round, the puzzle series and the worksheet into one
 * form. Changed volumes arrive in rm1Change(), which makes the lists anew or, in game mode, starts
 * a new game whose steps fill the step list. Moves of a game run through play(), which shows the
 * game again only if the round's revision rose. offered() says what a graded series withholds, and
 * several setters ask it before they act. While a series puts its own puzzle into the edits,
 * m_seriesMoving tells newGame() so.
 */
#include "KannenForm.h"

#include "DiagramDescription.h"
#include "DistanceMap.h"
#include "DistancePicture.h"
#include "DistanceTexts.h"
#include "FormLink.h"
#include "ListExplanation.h"
#include "ListLines.h"
#include "NumberReading.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

constexpr std::string_view kTaskText = "Der Inhalt der vollständig \n"
                                       "gefüllten Kanne A soll so auf die \n"
                                       "leeren Kannen B und C \n"
                                       "umgefüllt werden, dass in einer \n"
                                       "der Kannen das Zielvolumen \n"
                                       "erreicht wird.";
constexpr std::string_view kSolutionsCaption = "Lösungsmöglichkeiten";
constexpr std::string_view kShortestWaysCaption = "Kürzeste Wege";
constexpr std::string_view kStepsCaption = "Ausgewählte Lösung\nKanne  A          B          C";
constexpr std::string_view kPlayedStepsCaption =
    "Gespielte Schritte\nKanne  A          B          C";

} // namespace

KannenForm::KannenForm(std::string shortestWaysCommand)
    : m_shortestWaysCommand(std::move(shortestWaysCommand))
{
}

// --- the handlers -------------------------------------------------------------------------------

void KannenForm::FormCreate()
{
    // Takes the same path as a changed edit, so the lists are made before anything reads them.
    rm1Change();
}

void KannenForm::rm1Change()
{
    ++m_revision;
    m_linkError.clear(); // new volumes: a link refused before is past
    if (m_gameMode) {
        newGame(); // the lists come back when the game ends
        return;
    }
    m_lists.make(volumes());
}

void KannenForm::LBox1Click(std::int64_t row)
{
    // The game hides the list; outside it every change of the volumes makes the list anew, so
    // the list is the one for the edits' volumes.
    if (!m_gameMode)
        m_lists.chooseSolution(row);
}

void KannenForm::PaintB1Paint(Canvas &canvas, Size box) const
{
    paintDiagram(canvas, box, diagram());
}

DiagramScene KannenForm::diagram() const
{
    DiagramScene scene;
    scene.volumes = diagramVolumes();
    scene.steps = m_lists.steps();
    scene.stepsRevision = m_lists.stepsRevision();
    // No mark is -1, which as an unsigned number would be a huge step, so the field is then left
    // unset.
    if (m_lists.markedStep() >= 0)
        scene.markedStep = std::uint64_t(m_lists.markedStep());
    scene.map = distanceMarks();
    scene.rings = m_session.marks();
    // The rings follow the round, which the form's revision counts.
    scene.ringsRevision = m_gameMode ? revision() : 0;
    return scene;
}

// --- the edits ----------------------------------------------------------------------------------

void KannenForm::setText(int edit, const std::string &text)
{
    // Covers typed text and, through UpDownStep(), the arrows; seriesGo() fills the edits through
    // openVolumes() instead, so a graded series can still move on.
    if (!offered().edits)
        return;
    m_edits.setText(edit, text);
    rm1Change();
}

void KannenForm::UpDownStep(int edit, int delta)
{
    if (!offered().edits)
        return;
    // At a limit the text stays, and an edit raises no change then.
    if (const std::string text = m_edits.upDownStep(edit, delta); text != m_edits.text(edit))
        setText(edit, text);
}

DiagramVolumes KannenForm::diagramVolumes() const
{
    DiagramVolumes v = volumes();
    // In a game the goal may be drawn only if its edit, number 3, can be read; outside a game the
    // lines are always on.
    v.goalLines = !m_gameMode || m_edits.isReadable(3);
    return v;
}

// --- "Entfernungen" ------------------------------------------------------------------------------

void KannenForm::setDistanceMap(bool on)
{
    // Only switching on needs the offer. setGraded() relies on this: it switches the map off when
    // the offer is already withdrawn.
    if (on == m_distanceMap || (on && !offered().distanceMap))
        return;
    m_distanceMap = on;
    if (on && m_gameMode)
        m_seriesPlay.sawMap();
    ++m_revision;
}

DiagramOverlay KannenForm::distanceMarks() const
{
    if (!m_distanceMap)
        return {};
    const DiagramVolumes v = diagramVolumes();
    // The volumes are captured by value because the function runs later, when the diagram is
    // painted; the map is computed then, at each painting.
    return [v](Canvas &canvas, const LatticeGeometry &geometry) {
        const DistanceMap map(v.capA, v.capB, v.capC);
        const ShortestWays::Farthest farthest = map.ways().farthest();
        // Holds when A is at least as large as each of the others: true for 8, 5, 3 and false for
        // 5, 8, 3.
        const bool runsApply = v.capA >= v.capB && v.capA >= v.capC;
        // A goal of 0 is passed where no goal lines are to be shown.
        paintDistanceMarks(canvas, geometry, map, farthest.pours, v.goalLines ? v.goal : 0,
                           runsApply);
        paintDistanceLegend(canvas, geometry, farthest.pours,
                            distanceLegend(v, map.ways().reachableCount(), farthest, v.goalLines));
    };
}

std::string KannenForm::reachText() const
{
    const DiagramVolumes v = diagramVolumes();
    return m_distanceMap && v.goalLines ? reachReason(v) : std::string();
}

// --- "Kürzeste Wege" ----------------------------------------------------------------------------

void KannenForm::setShortestWays(bool on)
{
    const ListKind kind = on ? ListKind::ShortestWays : ListKind::FixedRuns;
    // The game hides the list and keeps its kind until it ends.
    if (kind == listKind() || m_gameMode)
        return;
    ++m_revision;
    m_linkError.clear(); // a new list, as after new volumes
    // Unlike rm1Change(), this keeps the chosen state if the other kind of list holds it too.
    m_lists.switchKind(kind, volumes());
}

// --- what the form says -------------------------------------------------------------------------

std::string KannenForm::solutionsCaption() const
{
    return std::string(isShortestWays() ? kShortestWaysCaption : kSolutionsCaption);
}

std::string KannenForm::stepsCaption() const
{
    return std::string(m_gameMode ? kPlayedStepsCaption : kStepsCaption);
}

std::string KannenForm::stepsName() const
{
    return m_gameMode ? "Gespielte Schritte" : "Schritte der ausgewählten Lösung";
}

std::string KannenForm::taskText() const
{
    // The first case that fits wins: a series, then a game on its own, then notes on the volumes,
    // and the plain task only if there are none.
    if (m_gameMode && m_seriesPlay.series())
        return m_seriesPlay.statusLines() + m_session.statusText(GameStatusPlace::InSeries);
    if (m_gameMode)
        return m_seriesPlay.endedLine() + m_session.statusText();
    const std::string notes = volumeNotes(m_edits.texts());
    return notes.empty() ? std::string(kTaskText) : notes;
}

std::string KannenForm::solutionsMeaning() const
{
    return listMeaning(isShortestWays());
}

std::string KannenForm::noSolutionReason() const
{
    return m_lists.solutions().isWithoutSolution()
               ? ::noSolutionReason(m_edits.texts(), isShortestWays(), m_shortestWaysCommand)
               : std::string();
}

std::string KannenForm::diagramDescription() const
{
    const DiagramScene scene = diagram();
    std::string text = ::diagramDescription(scene.volumes, scene.steps, scene.markedStep);
    if (const std::string reason = reachText(); !reason.empty())
        text += " Entfernungen: " + reason;
    return text;
}

// --- the lists ----------------------------------------------------------------------------------

void KannenForm::markStep(std::int64_t row)
{
    m_lists.markStep(row);
}

void KannenForm::listFocus(List list, bool byPointer)
{
    m_lists.listFocus(list, byPointer);
}

void KannenForm::listKey(List list, ListKey key, int visibleRows)
{
    m_lists.listKey(list, key, visibleRows);
}

// --- "Selbst umfüllen" --------------------------------------------------------------------------

void KannenForm::setGameMode(bool on)
{
    // A graded series refuses only the way out of the game; switching it on is always allowed,
    // which setGraded() and seriesGo() need.
    if (on == m_gameMode || (!on && !offered().gameMode))
        return;
    ++m_revision;
    m_gameMode = on;
    m_seriesPlay.forgetEnded();
    // The lists show the answers to the series' puzzle.
    if (!on)
        m_seriesPlay.sawLists();
    if (on) {
        // Volumes and mark are saved before newGame(), because showing the played steps clears the
        // mark. The chosen solution needs no copy: nothing changes it during a game.
        m_volumesBefore = volumes();
        m_markedBefore = m_lists.markedStep();
        newGame();
        return;
    }
    // m_gameMode is already false here, so rm1Change() and LBox1Click() below work on the lists
    // again.
    m_session.stop();
    // Needed even though a chosen line refills the list: with no line chosen, chooseSolution()
    // leaves the steps alone and the played ones would remain.
    m_lists.clearSteps();
    // During a game rm1Change() does not touch the solution list, so it is still the one for the
    // volumes saved at the start and has to be made anew if they differ now.
    if (!(volumes() == m_volumesBefore)) {
        rm1Change(); // as the edits' changes would have left the form
        return;
    }
    // The solution list was only hidden; its chosen line gives the steps again.
    LBox1Click(m_lists.selectedSolution());
    // Comes last, since filling the step list drops its mark. If the list came back empty, the
    // saved row is out of range and counts as none.
    markStep(m_markedBefore);
}

void KannenForm::setTouch(bool touch)
{
    ++m_revision;
    m_session.setTouch(touch);
}

void KannenForm::newGame()
{
    // Other volumes than the series' puzzle leave the series: no stars for them.
    m_seriesPlay.newGame(volumes(), m_seriesMoving);
    // A map left on from the game before is in view from the start of this one, while
    // setDistanceMap() reports only the moment it is switched on.
    if (m_distanceMap)
        m_seriesPlay.sawMap();
    m_session.start(volumes(), m_edits.unreadable());
    showGame();
}

void KannenForm::showGame()
{
    // A solved puzzle of the series earns its stars (the best of them are kept).
    m_seriesPlay.noteGame(m_session.game(), volumes());
    std::vector<CanState> played;
    std::vector<Pour> pours;
    // Without a game, as when a volume cannot be read, both lists of moves stay empty;
    // showPlayed() accepts that and keeps the solution list hidden.
    if (const PouringGame *game = m_session.game()) {
        played.assign(game->steps().begin(), game->steps().end());
        pours.assign(game->playedPours().begin(), game->playedPours().end());
    }
    m_lists.showPlayed(std::move(played), std::move(pours));
}

void KannenForm::play(const std::function<void(GameRound &round)> &move)
{
    // The revisions are compared instead of a result, so the move may be any call on the round. A
    // refused pour also raises the revision and is shown; a move without effect leaves the steps
    // and their mark alone.
    const std::uint64_t before = m_session.revision();
    move(m_session);
    if (m_session.revision() != before)
        showGame();
}

// --- the worksheet and the link -----------------------------------------------------------------

std::unique_ptr<StepSequence> KannenForm::worksheetAnswer() const
{
    const DiagramVolumes v = volumes();
    std::optional<CanState> chosen;
    // During a game the edits can hold other volumes than the hidden list was made for; its chosen
    // state would then not belong to this answer.
    if (m_lists.listVolumes() == v)
        chosen = m_lists.chosenTarget();
    return WorksheetModel::answer(v, listKind(), chosen);
}

PuzzleSheet KannenForm::sheet() const
{
    return sheetOf(volumes(), worksheetAnswer(), diagram().map);
}

// --- "Rätselreihe" -----------------------------------------------------------------------------

void KannenForm::startSeries(PuzzleSeries series)
{
    // If the series is not accepted, edits and game stay as they are.
    if (m_seriesPlay.start(std::move(series)))
        seriesGo(m_seriesPlay.series()->current());
}

std::optional<PuzzleSeries> KannenForm::puzzleListSeries() const
{
    return m_worksheet.asSeries(editsPuzzle());
}

bool KannenForm::startSeriesFromPuzzleList()
{
    std::optional<PuzzleSeries> series = puzzleListSeries();
    // A graded series is not replaced by another one from the worksheet.
    if (!series || m_seriesPlay.isGraded())
        return false;
    startSeries(std::move(*series));
    return true;
}

void KannenForm::endSeries()
{
    m_seriesPlay.end();
}

void KannenForm::seriesGo(std::size_t i)
{
    const std::optional<DiagramVolumes> puzzle = m_seriesPlay.go(i);
    if (!puzzle)
        return;
    // The edits take the puzzle as if typed, without leaving the series on the way.
    m_seriesMoving = true;
    setGameMode(true);
    // Fills the edits without starting anything; the rm1Change() below begins the game for the
    // puzzle.
    openVolumes(*puzzle);
    // Can end here: the edits now hold the puzzle, so the new game matches the series by its
    // volumes.
    m_seriesMoving = false;
    rm1Change();
}

void KannenForm::seriesNext()
{
    seriesGo(m_seriesPlay.nextIndex());
}

void KannenForm::seriesRestore(const std::string &progress)
{
    if (m_seriesPlay.restore(progress))
        seriesGo(m_seriesPlay.series()->current());
}

void KannenForm::seriesStartOver()
{
    if (m_seriesPlay.startOver())
        seriesGo(0);
}

PuzzleSeries KannenForm::packageSeries() const
{
    return m_seriesPlay.package(volumes());
}

void KannenForm::setGraded(bool on)
{
    if (on == m_seriesPlay.isGraded())
        return;
    // Set before the two calls below, which still work under grading because neither switching the
    // map off nor switching the game on asks the offer. Ending the grading leaves map and game as
    // they are.
    m_seriesPlay.setGraded(on);
    if (on) {
        setDistanceMap(false);
        setGameMode(true);
    }
}

KannenForm::Offered KannenForm::offered() const
{
    // Without grading the default values of Offered apply.
    if (!m_seriesPlay.isGraded())
        return {};
    return {.shortestWays = false,
            .distanceMap = false,
            .gameMode = false,
            .series = false,
            .edits = false,
            .worksheets = false};
}

CommandState KannenForm::command(Command command) const
{
    const Offered offer = offered();
    const bool series = m_seriesPlay.series() != nullptr;
    const GameRound::Commands round = m_session.commands();
    switch (command) {
    case Command::ShortestWays:
        // The game hides the list and keeps its kind until it ends.
        return {.enabled = offer.shortestWays && !m_gameMode, .checked = isShortestWays()};
    case Command::DistanceMap:
        return {.enabled = offer.distanceMap, .checked = m_distanceMap};
    case Command::Game:
        // Under grading this is disabled and still checked: the game runs and cannot be left.
        return {.enabled = offer.gameMode, .checked = m_gameMode};
    case Command::Series:
        return {.enabled = offer.series, .checked = series};
    case Command::SeriesNext:
        return {.enabled = m_seriesPlay.offersNext()};
    case Command::SeriesStartOver:
        return {.enabled = series};
    case Command::Undo:
        return {.enabled = round.undo};
    case Command::Redo:
        return {.enabled = round.redo};
    case Command::Restart:
        return {.enabled = round.restart};
    case Command::Hint:
        return {.enabled = round.hint};
    case Command::Edits:
        return {.enabled = offer.edits};
    case Command::Worksheets:
        return {.enabled = offer.worksheets};
    case Command::PuzzleList:
        // Reads the whole puzzle list at each query, and offers the command only if that raised no
        // error.
        return {.enabled = offer.worksheets && puzzleList().error.empty()};
    }
    return {};
}

std::string KannenForm::packageProblem() const
{
    return m_seriesPlay.packageProblem(m_edits.texts(), volumes());
}

void KannenForm::openPuzzle(const WorksheetPuzzle &puzzle)
{
    if (!offered().edits)
        return;
    // The game has to end first, since setShortestWays() does nothing while it runs.
    setGameMode(false);
    setShortestWays(puzzle.kind == ListKind::ShortestWays);
    openVolumes(puzzle.volumes);
    // openVolumes() does not announce the change itself. The list is made anew even for equal
    // volumes, so no earlier choice is carried into the opened puzzle.
    rm1Change();
}

void KannenForm::openVolumes(const DiagramVolumes &v)
{
    m_edits.setVolumes(v);
}

std::optional<WorksheetPuzzle> KannenForm::editsPuzzle() const
{
    if (!m_edits.allReadable())
        return std::nullopt;
    return WorksheetPuzzle{volumes(), listKind()};
}

void KannenForm::setPuzzleListText(const std::string &text)
{
    m_worksheet.setText(text);
}

void KannenForm::addToPuzzleList(const std::string &puzzle)
{
    m_worksheet.add(puzzle);
}

std::string KannenForm::puzzleListText() const
{
    return m_worksheet.text(editsPuzzle());
}

PuzzleList KannenForm::puzzleList() const
{
    return m_worksheet.list(editsPuzzle(), listKind());
}

std::vector<PuzzleSheet> KannenForm::puzzleSheets() const
{
    return sheets(puzzleList().puzzles);
}

std::string KannenForm::link() const
{
    // Outside game mode a series that is still kept does not count; the link then describes the
    // edits.
    if (m_seriesPlay.series() && m_gameMode)
        return m_seriesPlay.link();
    // The game wins over the kind of list: a link made during a game does not say that shortest
    // ways were chosen.
    const std::string_view mode = m_gameMode         ? kGameLinkMode
                                  : isShortestWays() ? kShortestLinkMode
                                                     : std::string_view();
    return writeLink(m_edits.texts(), mode);
}

void KannenForm::openLink(std::string_view fragment)
{
    // Checked before anything else, so a link can change neither the puzzle nor the error text
    // during a graded series.
    if (m_seriesPlay.isGraded())
        return;
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    m_linkError.clear();
    if (const std::optional<std::string> puzzles = seriesLinkText(fragment)) {
        std::string error;
        PuzzleSeries series = PuzzleSeries::read(*puzzles, error);
        // The series is read completely before it is started, so an error in it leaves the running
        // one untouched.
        if (error.empty()) {
            startSeries(std::move(series));
        } else {
            // Nothing of it goes into the edits: what is played stays.
            m_linkError = "Der Link wurde nicht geöffnet. " + error;
            // Only the message has changed here, and without a new revision nothing would show it.
            ++m_revision;
        }
        return;
    }
    // A link without a series describes a single puzzle, so a running series ends before its
    // volumes are taken.
    endSeries();
    const ReadLink read = readLink(fragment);
    VolumeTexts texts = m_edits.texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A volume the link does not give keeps the text of its edit.
        if (read.texts[i])
            texts[i] = *read.texts[i];
    }
    // Ends the game before the texts change, so that rm1Change() below makes lists instead of
    // starting a game, and setShortestWays() is not ignored.
    setGameMode(false);
    // With equal texts the list and its chosen line stay.
    if (texts != m_edits.texts()) {
        m_edits.setTexts(texts);
        rm1Change();
    }
    setShortestWays(read.mode == kShortestLinkMode);
    // Last, because a running game blocks the change of list above. A link to a game therefore
    // also sets the hidden list back to the fixed runs.
    setGameMode(read.mode == kGameLinkMode);
}
