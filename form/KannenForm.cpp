#include "KannenForm.h"

#include "DiagramDescription.h"
#include "DistanceMap.h"
#include "DistancePicture.h"
#include "DistanceTexts.h"
#include "FormLink.h"
#include "ListExplanation.h"
#include "ListLines.h"
#include "NumberReading.h"
#include "UpDownStep.h"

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
    : m_shortestWaysCommand(std::move(shortestWaysCommand)), m_texts{"8", "5", "3", "4"},
      m_upDowns{{{3, 15, 8}, {1, 15, 5}, {1, 15, 3}, {1, 15, 4}}}
{
}

// --- the handlers -------------------------------------------------------------------------------

void KannenForm::FormCreate()
{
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
    const DiagramVolumes v = volumes();
    m_solutions.set(
        [kind = m_kind, v] { return solutionList(kind, v.capA, v.capB, v.capC, v.goal); });
    m_listVolumes = v;
    ++m_listRevision;
    m_choice[0] = {};
    clearSteps();
}

void KannenForm::LBox1Click(std::int64_t row)
{
    if (m_gameMode || row >= std::int64_t(m_solutions.rows()))
        return;
    ++m_revision;
    Choice &chosen = m_choice[0];
    chosen.selected = row < 0 ? -1 : row;
    if (row < 0)
        return; // no line: the step list keeps its lines
    chosen.caret = row;
    // A line that names no target leaves the step list with its lines.
    if (const std::optional<CanState> target = m_solutions.target(std::uint64_t(row))) {
        const DiagramVolumes v = volumes();
        if (std::unique_ptr<StepSequence> steps =
                listSteps(m_kind, v.capA, v.capB, v.capC, *target))
            showSteps(std::move(steps));
    }
}

void KannenForm::PaintB1Paint(Canvas &canvas, Size box) const
{
    std::optional<std::uint64_t> marked;
    if (markedStep() >= 0)
        marked = std::uint64_t(markedStep());
    paintDiagram(canvas, box, diagramVolumes(), m_steps.get(), marked, m_session.marks(),
                 distanceMarks());
}

// --- the edits ----------------------------------------------------------------------------------

const std::string &KannenForm::text(int edit) const
{
    assert(edit >= 0 && edit < kEdits);
    return m_texts[std::size_t(edit)];
}

void KannenForm::setText(int edit, const std::string &text)
{
    assert(edit >= 0 && edit < kEdits);
    if (!offered().edits)
        return;
    m_texts[std::size_t(edit)] = text;
    rm1Change();
}

void KannenForm::UpDownStep(int edit, int delta)
{
    assert(edit >= 0 && edit < kEdits);
    if (!offered().edits)
        return;
    UpDownRange &upDown = m_upDowns[std::size_t(edit)];
    upDown.position =
        steppedPosition(upDown.min, upDown.max, upDown.position, m_texts[std::size_t(edit)], delta);
    // At a limit the text stays, and an edit raises no change then.
    if (const std::string text = std::to_string(upDown.position);
        text != m_texts[std::size_t(edit)])
        setText(edit, text);
}

std::int32_t KannenForm::upDownPosition(int edit) const
{
    assert(edit >= 0 && edit < kEdits);
    return m_upDowns[std::size_t(edit)].position;
}

DiagramVolumes KannenForm::volumes() const
{
    return {ReadVolume(m_texts[0]), ReadVolume(m_texts[1]), ReadVolume(m_texts[2]),
            ReadVolume(m_texts[3])};
}

bool KannenForm::isReadable(int edit) const
{
    assert(edit >= 0 && edit < kEdits);
    return readsAsVolume(m_texts[std::size_t(edit)]);
}

DiagramVolumes KannenForm::diagramVolumes() const
{
    DiagramVolumes v = volumes();
    v.goalLines = !m_gameMode || isReadable(3);
    return v;
}

// --- "Entfernungen" ------------------------------------------------------------------------------

void KannenForm::setDistanceMap(bool on)
{
    if (on == m_distanceMap || (on && !offered().distanceMap))
        return;
    m_distanceMap = on;
    if (on && m_series && m_gameMode)
        m_peekedMap = true;
    ++m_revision;
}

DiagramOverlay KannenForm::distanceMarks() const
{
    if (!m_distanceMap)
        return {};
    const DiagramVolumes v = diagramVolumes();
    return [v](Canvas &canvas, const LatticeGeometry &geometry) {
        const DistanceMap map(v.capA, v.capB, v.capC);
        const ShortestWays::Farthest farthest = map.ways().farthest();
        const bool runsApply = v.capA >= v.capB && v.capA >= v.capC;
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
    if (kind == m_kind || m_gameMode)
        return;
    const std::optional<CanState> chosen =
        selectedSolution() >= 0 ? m_solutions.target(std::uint64_t(selectedSolution()))
                                : std::nullopt;
    m_kind = kind;
    rm1Change();
    // The chosen state stays chosen where the other list holds it too.
    if (const std::optional<std::uint64_t> row = chosen ? m_solutions.rowOf(*chosen) : std::nullopt)
        LBox1Click(std::int64_t(*row));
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
    if (m_gameMode && m_series) {
        std::string text = "Rätselreihe: " + m_series->progressLine() + "\n";
        if (const int peeks = seriesPeeks(); peeks > 0)
            text += std::string(m_peekedLists && m_peekedMap ? "Lösungen und Entfernungen"
                                : m_peekedLists              ? "Lösungen"
                                                             : "Entfernungen") +
                    " angesehen: " + (peeks == 1 ? "ein Stern" : "zwei Sterne") +
                    " weniger, wie mit " + (peeks == 1 ? "einem Tipp" : "Tipps") + ".\n";
        if (m_seriesEarned > 0)
            text += "Gelöst: " + PuzzleSeries::starText(m_seriesEarned) +
                    (m_series->isComplete() ? " – die ganze Reihe ist gelöst!\n"
                                            : " – weiter mit „Nächstes Rätsel“.\n");
        return text + m_session.statusText(GameStatusPlace::InSeries);
    }
    if (m_gameMode)
        return m_seriesLeft + m_session.statusText();
    const std::string notes = volumeNotes(m_texts);
    return notes.empty() ? std::string(kTaskText) : notes;
}

std::string KannenForm::solutionsMeaning() const
{
    return listMeaning(isShortestWays());
}

std::string KannenForm::noSolutionReason() const
{
    return m_solutions.isWithoutSolution()
               ? ::noSolutionReason(m_texts, isShortestWays(), m_shortestWaysCommand)
               : std::string();
}

std::string KannenForm::diagramDescription() const
{
    std::optional<std::uint64_t> marked;
    if (markedStep() >= 0)
        marked = std::uint64_t(markedStep());
    std::string text = ::diagramDescription(diagramVolumes(), m_steps.get(), marked);
    if (const std::string reason = reachText(); !reason.empty())
        text += " Entfernungen: " + reason;
    return text;
}

// --- the lists ----------------------------------------------------------------------------------

std::vector<std::string> KannenForm::solutionLines(std::uint64_t first, std::uint64_t count) const
{
    return m_solutions.lines(first, count);
}

void KannenForm::showSteps(std::unique_ptr<StepSequence> steps)
{
    ++m_revision;
    ++m_stepsRevision;
    m_steps = std::move(steps);
    m_choice[1] = {};
}

void KannenForm::clearSteps()
{
    ++m_revision;
    ++m_stepsRevision;
    m_steps.reset();
    m_choice[1] = {};
}

std::uint64_t KannenForm::stepCount() const
{
    return m_steps ? std::min(m_steps->size(), kMostLines) : 0;
}

std::vector<std::string> KannenForm::stepLines(std::uint64_t first, std::uint64_t count) const
{
    std::vector<std::string> lines;
    const std::uint64_t rows = stepCount();
    for (std::uint64_t row = first; row < rows && row - first < count; ++row) {
        std::string line = stepLine(m_steps->state(row));
        // Two blanks after C, not a column of its own: the list has no room for one.
        if (m_gameMode && row > 0)
            line += "  " +
                    playedPourText(row, pourBetween(m_steps->state(row - 1), m_steps->state(row)));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string KannenForm::copyText(List list) const
{
    const bool solutions = list == List::Solutions;
    const auto lines = [&](std::uint64_t first, std::uint64_t count) {
        return solutions ? solutionLines(first, count) : stepLines(first, count);
    };
    const std::int64_t chosen = choice(list).selected;
    if (chosen >= 0)
        return lines(std::uint64_t(chosen), 1).front();
    std::string text;
    for (const std::string &line : lines(0, std::min(rowsOf(list), kMostCopiedLines))) {
        text += line;
        text += '\n';
    }
    return text;
}

void KannenForm::markStep(std::int64_t row)
{
    const std::int64_t marked = row >= 0 && std::uint64_t(row) < stepCount() ? row : -1;
    Choice &step = m_choice[1];
    if (marked == step.selected && (marked < 0 || marked == step.caret))
        return;
    ++m_revision;
    step.selected = marked;
    if (marked >= 0)
        step.caret = marked;
}

std::uint64_t KannenForm::rowsOf(List list) const
{
    return list == List::Solutions ? (m_gameMode ? 0 : m_solutions.rows()) : stepCount();
}

void KannenForm::choose(List list, std::int64_t row)
{
    if (list == List::Solutions) {
        if (row != selectedSolution())
            LBox1Click(row);
    } else {
        markStep(row);
    }
}

void KannenForm::listFocus(List list, bool byPointer)
{
    Choice &focused = m_choice[std::size_t(list)];
    if (byPointer || focused.caret >= 0 || rowsOf(list) == 0)
        return;
    ++m_revision;
    focused.caret = focused.selected >= 0 ? focused.selected : 0;
}

void KannenForm::listKey(List list, ListKey key, int visibleRows)
{
    const std::uint64_t rows = rowsOf(list);
    if (rows == 0)
        return;
    const std::int64_t from = choice(list).caret;
    const std::int64_t page = std::max(1, visibleRows - 1);
    std::int64_t to = from;
    switch (key) {
    case ListKey::Up:
        to = from - 1;
        break;
    case ListKey::Down:
        to = from + 1;
        break;
    case ListKey::PageUp:
        to = from - page;
        break;
    case ListKey::PageDown:
        to = from + page;
        break;
    case ListKey::Home:
        to = 0;
        break;
    case ListKey::End:
        to = std::int64_t(rows) - 1;
        break;
    }
    to = std::clamp<std::int64_t>(to, 0, std::int64_t(rows) - 1);
    // A key that leaves the caret where it is chooses that line too.
    choose(list, to);
    Choice &moved = m_choice[std::size_t(list)];
    if (moved.caret != to) {
        ++m_revision;
        moved.caret = to;
    }
}

// --- "Selbst umfüllen" --------------------------------------------------------------------------

void KannenForm::setGameMode(bool on)
{
    if (on == m_gameMode || (!on && !offered().gameMode))
        return;
    ++m_revision;
    m_gameMode = on;
    m_seriesLeft.clear();
    // The lists show the answers to the series' puzzle.
    if (!on && m_series)
        m_peekedLists = true;
    if (on) {
        m_volumesBefore = volumes();
        m_markedBefore = markedStep();
        newGame();
        return;
    }
    m_session.stop();
    clearSteps();
    if (!(volumes() == m_volumesBefore)) {
        rm1Change(); // as the edits' changes would have left the form
        return;
    }
    // The solution list was only hidden; its chosen line gives the steps again.
    LBox1Click(selectedSolution());
    markStep(m_markedBefore);
}

void KannenForm::setTouch(bool touch)
{
    ++m_revision;
    m_session.setTouch(touch);
}

void KannenForm::newGame()
{
    m_seriesEarned = 0;
    // Other volumes than the series' puzzle leave the series: no stars for them.
    if (m_series && !m_seriesMoving && !(volumes() == m_series->puzzle(m_series->current()))) {
        m_seriesLeft = "Rätselreihe beendet: Diese Volumen gehören nicht zu " +
                       puzzleTitle(m_series->current() + 1, m_series->size()) + ".\n";
        m_series.reset();
    }
    if (m_series && m_distanceMap)
        m_peekedMap = true;
    m_session.start(volumes(), unreadableVolume(m_texts));
    showGame();
}

void KannenForm::showGame()
{
    // A solved puzzle of the series earns its stars (the best of them are kept).
    const PouringGame *solved = m_session.game();
    if (m_series && solved && solved->isSolved() &&
        volumes() == m_series->puzzle(m_series->current()))
        m_seriesEarned = m_series->solved(m_series->current(), solved->pours(),
                                          solved->hintsUsed() + std::uint64_t(seriesPeeks()));
    std::vector<CanState> played;
    if (const PouringGame *game = m_session.game())
        played.assign(game->steps().begin(), game->steps().end());
    showSteps(std::make_unique<ListedSteps>(std::move(played)));
}

void KannenForm::play(const std::function<void(GameRound &round)> &move)
{
    const std::uint64_t before = m_session.revision();
    move(m_session);
    if (m_session.revision() != before)
        showGame();
}

// --- the worksheet and the link -----------------------------------------------------------------

std::unique_ptr<StepSequence> KannenForm::worksheetAnswer() const
{
    const DiagramVolumes v = volumes();
    std::optional<CanState> target;
    if (m_listVolumes == v && selectedSolution() >= 0)
        target = m_solutions.target(std::uint64_t(selectedSolution()));
    if (!target) {
        const std::optional<Solution> fewest =
            fewestPoursSolution(m_kind, v.capA, v.capB, v.capC, v.goal);
        if (!fewest)
            return nullptr;
        target = fewest->state;
    }
    return listSteps(m_kind, v.capA, v.capB, v.capC, *target);
}

// --- "Rätselreihe" -----------------------------------------------------------------------------

void KannenForm::startSeries(PuzzleSeries series)
{
    if (m_graded)
        return;
    m_series = std::move(series);
    m_seriesLeft.clear();
    m_peekedLists = m_peekedMap = false;
    if (m_series->size() == 0) {
        m_series.reset();
        return;
    }
    seriesGo(m_series->current());
}

bool KannenForm::startSeriesFromPuzzleList()
{
    std::string error;
    PuzzleSeries series = PuzzleSeries::read(puzzleListText(), error);
    if (!error.empty() || m_graded)
        return false;
    startSeries(std::move(series));
    return true;
}

void KannenForm::endSeries()
{
    if (!offered().series)
        return;
    m_series.reset();
    m_seriesEarned = 0;
    ++m_revision;
}

void KannenForm::seriesGo(std::size_t i)
{
    if (!m_series || i >= m_series->size())
        return;
    if (i != m_series->current())
        m_peekedLists = m_peekedMap = false;
    m_series->setCurrent(i);
    const DiagramVolumes &v = m_series->puzzle(i);
    const std::int32_t volumes[] = {v.capA, v.capB, v.capC, v.goal};
    // The edits take the puzzle as if typed, without leaving the series on the way.
    m_seriesMoving = true;
    setGameMode(true);
    for (int edit = 0; edit < kEdits; ++edit)
        m_texts[std::size_t(edit)] = std::to_string(volumes[edit]);
    m_seriesMoving = false;
    rm1Change();
}

void KannenForm::seriesNext()
{
    if (m_series)
        seriesGo(std::min(m_series->current() + 1, m_series->size() - 1));
}

void KannenForm::seriesRestore(const std::string &progress)
{
    // Graded, the progress is the one the series was opened with.
    if (m_series && !m_graded && m_series->readProgress(progress))
        seriesGo(m_series->current());
}

void KannenForm::seriesStartOver()
{
    if (!m_series)
        return;
    m_series->startOver();
    m_peekedLists = m_peekedMap = false;
    seriesGo(0);
}

PuzzleSeries KannenForm::packageSeries() const
{
    if (m_series) {
        PuzzleSeries series = *m_series;
        series.startOver();
        return series;
    }
    // As a series reads its puzzles: the numbers, the goal's lines drawn.
    DiagramVolumes puzzle = volumes();
    puzzle.goalLines = true;
    return PuzzleSeries::of({puzzle});
}

std::string KannenForm::seriesStartOverQuestion() const
{
    if (!m_series || m_series->totalStars() == 0)
        return {};
    const int stars = m_series->totalStars();
    return "Die Reihe neu beginnen? " +
           (stars == 1 ? std::string("Der eine Stern geht")
                       : "Alle " + std::to_string(stars) + " Sterne gehen") +
           " verloren.";
}

void KannenForm::setGraded(bool on)
{
    if (on == m_graded)
        return;
    ++m_revision;
    m_graded = on;
    if (on) {
        setDistanceMap(false);
        setGameMode(true);
    }
}

KannenForm::Offered KannenForm::offered() const
{
    if (!m_graded)
        return {};
    return {.shortestWays = false,
            .distanceMap = false,
            .gameMode = false,
            .series = false,
            .edits = false,
            .worksheets = false};
}

std::string KannenForm::packageProblem() const
{
    if (m_series)
        return {};
    std::string problem = unreadableVolume(m_texts).value_or(std::string());
    if (problem.empty())
        problem = puzzleProblem(volumes());
    return problem.empty() ? problem : "Kein Lernpaket: " + problem;
}

void KannenForm::setPuzzleListText(const std::string &text)
{
    m_puzzleListText = text;
    ++m_revision;
}

void KannenForm::addToPuzzleList(const std::string &puzzle)
{
    const bool empty =
        !m_puzzleListText || m_puzzleListText->find_first_not_of(" ;\n") == std::string::npos;
    setPuzzleListText(empty ? puzzle : *m_puzzleListText + "; " + puzzle);
}

std::string KannenForm::puzzleListText() const
{
    if (m_puzzleListText)
        return *m_puzzleListText;
    // A text that does not read would be listed as the 1 it counts as.
    if (unreadableVolume(m_texts))
        return {};
    return ::puzzleListText({WorksheetPuzzle{volumes(), m_kind}});
}

PuzzleList KannenForm::puzzleList() const
{
    return readPuzzleList(puzzleListText(), m_kind);
}

std::string KannenForm::link() const
{
    if (m_series && m_gameMode)
        return std::string(kSeriesLinkPrefix) + m_series->linkText();
    const std::string_view mode = m_gameMode         ? kGameLinkMode
                                  : isShortestWays() ? kShortestLinkMode
                                                     : std::string_view();
    return writeLink(m_texts, mode);
}

void KannenForm::openLink(std::string_view fragment)
{
    if (m_graded)
        return;
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    m_linkError.clear();
    if (const std::optional<std::string> puzzles = seriesLinkText(fragment)) {
        std::string error;
        PuzzleSeries series = PuzzleSeries::read(*puzzles, error);
        if (error.empty()) {
            startSeries(std::move(series));
        } else {
            // Nothing of it goes into the edits: what is played stays.
            m_linkError = "Der Link wurde nicht geöffnet. " + error;
            ++m_revision;
        }
        return;
    }
    endSeries();
    const ReadLink read = readLink(fragment);
    VolumeTexts texts = m_texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (read.texts[i])
            texts[i] = *read.texts[i];
    }
    setGameMode(false);
    if (texts != m_texts) {
        m_texts = texts;
        rm1Change();
    }
    setShortestWays(read.mode == kShortestLinkMode);
    setGameMode(read.mode == kGameLinkMode);
}
