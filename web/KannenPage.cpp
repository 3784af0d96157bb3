/*
 * Keeps the state behind a page of pouring puzzles: four edit texts, a list of solutions, the
 * steps of the chosen one, and a game that can take the list's place. A changed text or list kind
 * ends in rm1Change, which counts the solutions again and drops what depended on the old ones, or
 * starts a new game while one is on. Lines are made on demand from a search that is kept between
 * calls. Steps come from a chosen solution or from the game, and both pass through showSteps.
 * Revision counters rise with the changes, so a viewer can tell what to fetch again.
 */
#include "KannenPage.h"

#include "CansPicture.h"
#include "DiagramDescription.h"
#include "LatticeDiagram.h"
#include "ListExplanation.h"
#include "ListLines.h"
#include "NumberReading.h"
#include "ShortestSolutions.h"
#include "SolutionSteps.h"

#include <algorithm>
#include <cassert>

namespace {

const char *const kTaskText = "Der Inhalt der vollständig \n"
                              "gefüllten Kanne A soll so auf die \n"
                              "leeren Kannen B und C \n"
                              "umgefüllt werden, dass in einer \n"
                              "der Kannen das Zielvolumen \n"
                              "erreicht wird.";

constexpr std::string_view kShortestMode = "kurz";
constexpr std::string_view kGameMode = "spiel";

// Where the person turns the shortest ways on: the button, with its key.
constexpr std::string_view kShortestWaysCommand = "„Kürzeste Wege“ (Strg+K)";

} // namespace

// Texts and up-down positions start on the same values. rm1Change then fills the solution count
// and rows, which the other methods rely on.
KannenPage::KannenPage()
    : m_texts{"8", "5", "3", "4"}, m_upDowns{{{3, 15, 8}, {1, 15, 5}, {1, 15, 3}, {1, 15, 4}}}
{
    rm1Change();
}

const std::string &KannenPage::text(int edit) const
{
    assert(edit >= 0 && edit < kEdits);
    return m_texts[std::size_t(edit)];
}

void KannenPage::setText(int edit, const std::string &text)
{
    assert(edit >= 0 && edit < kEdits);
    // Setting the same text again must not reach rm1Change, which would drop the selection and
    // steps or restart a running game.
    if (m_texts[std::size_t(edit)] == text)
        return;
    m_texts[std::size_t(edit)] = text;
    rm1Change();
}

void KannenPage::step(int edit, int delta)
{
    assert(edit >= 0 && edit < kEdits && (delta == 1 || delta == -1));
    UpDownRange &upDown = m_upDowns[std::size_t(edit)];
    std::int32_t from = upDown.position;
    const ParsedInteger typed = ParseInteger(m_texts[std::size_t(edit)]);
    // A readable text counts before the remembered position, but is first brought into the range:
    // with "20" in the first edit and a limit of 15, a step down gives 14. A text that does not
    // read steps from the last position.
    if (typed.complete)
        from = std::clamp(typed.value, upDown.min, upDown.max);
    upDown.position =
        std::int32_t(std::clamp<std::int64_t>(std::int64_t(from) + delta, upDown.min, upDown.max));
    setText(edit, std::to_string(upDown.position));
}

DiagramVolumes KannenPage::volumes() const
{
    return {ReadVolume(m_texts[0]), ReadVolume(m_texts[1]), ReadVolume(m_texts[2]),
            ReadVolume(m_texts[3])};
}

void KannenPage::setShortestWays(bool on)
{
    // The game hides the list and keeps its kind until it ends.
    if (on == m_shortestWays || m_gameMode)
        return;
    m_shortestWays = on;
    rm1Change();
}

std::string KannenPage::solutionsCaption() const
{
    return m_shortestWays ? "Kürzeste Wege" : "Lösungsmöglichkeiten";
}

std::string KannenPage::solutionsMeaning() const
{
    return listMeaning(m_shortestWays);
}

std::string KannenPage::noSolutionReason() const
{
    return m_solutionCount == 0 ? ::noSolutionReason(m_texts, m_shortestWays, kShortestWaysCommand)
                                : std::string();
}

std::unique_ptr<SolutionSequence> KannenPage::newSearch() const
{
    const DiagramVolumes v = volumes();
    if (m_shortestWays)
        return shortestSolutions(v.capA, v.capB, v.capC, v.goal);
    return searchSolutions(v.capA, v.capB, v.capC, v.goal);
}

void KannenPage::rm1Change()
{
    ++m_revision;
    if (m_gameMode) {
        newGame(); // the lists come back when the game ends
        return;
    }
    ++m_listRevision;
    ++m_stepsRevision;
    // Skipping as far as possible runs the search to its end, and the number skipped is the count;
    // no line is made for it.
    m_solutionCount = newSearch()->skip(UINT64_MAX);
    // Without a solution there is still one row, for the line that says so. Very long lists are
    // cut at kMostLines, while m_solutionCount keeps the full number.
    m_solutionRows = m_solutionCount == 0 ? 1 : std::min(m_solutionCount, kMostLines);
    m_cursor.reset();
    m_cursorRow = 0;
    m_selectedSolution = -1;
    m_steps.reset();
    m_markedStep = -1;
}

std::vector<std::string> KannenPage::solutionLines(std::uint64_t first, std::uint64_t count)
{
    std::vector<std::string> lines;
    if (first >= m_solutionRows)
        return lines;
    // first is below m_solutionRows here, so the subtraction cannot wrap.
    count = std::min(count, m_solutionRows - first);
    if (m_solutionCount == 0) {
        lines.emplace_back(kNoSolutionLine);
        return lines;
    }
    // Reading on from the last line read costs nothing; anywhere else a new search skips there.
    if (!m_cursor || m_cursorRow > first) {
        // Searches run forwards only. After rows 0 to 19, row 20 continues with nothing to skip,
        // but row 5 starts a new search and skips five.
        m_cursor = newSearch();
        m_cursorRow = 0;
    }
    m_cursorRow += m_cursor->skip(first - m_cursorRow);
    lines.reserve(std::size_t(count));
    while (lines.size() < count) {
        const std::optional<Solution> solution = m_cursor->next();
        if (!solution)
            break;
        ++m_cursorRow;
        lines.push_back(solutionLine(*solution));
    }
    return lines;
}

void KannenPage::selectSolution(std::int64_t row)
{
    // Ignored during a game, whose steps would otherwise be replaced. setGameMode therefore clears
    // m_gameMode before it selects the old row again.
    if (row < 0 || std::uint64_t(row) >= m_solutionRows || m_gameMode)
        return;
    ++m_revision;
    m_selectedSolution = row;
    const std::vector<std::string> line = solutionLines(std::uint64_t(row), 1);
    // A line that names no target leaves the step list with its lines.
    if (const std::optional<CanState> target = readSolutionTarget(line.front())) {
        if (std::unique_ptr<StepSequence> steps = stepsTo(*target))
            showSteps(std::move(steps));
    }
}

std::unique_ptr<StepSequence> KannenPage::stepsTo(const CanState &target) const
{
    const DiagramVolumes v = volumes();
    if (m_shortestWays)
        return shortestSteps(v.capA, v.capB, v.capC, target);
    return solutionSteps(v.capA, v.capB, v.capC, target);
}

// The mark is a row of the old steps and is cleared with them. m_revision is left to the callers.
void KannenPage::showSteps(std::unique_ptr<StepSequence> steps)
{
    ++m_stepsRevision;
    m_steps = std::move(steps);
    m_markedStep = -1;
}

std::uint64_t KannenPage::stepCount() const
{
    return m_steps ? std::min(m_steps->size(), kMostLines) : 0;
}

std::vector<std::string> KannenPage::stepLines(std::uint64_t first, std::uint64_t count) const
{
    std::vector<std::string> lines;
    const std::uint64_t rows = stepCount();
    // Written as row - first < count because first + count could overflow. Without steps rows is
    // 0, so m_steps is not touched.
    for (std::uint64_t row = first; row < rows && row - first < count; ++row)
        lines.push_back(stepLine(m_steps->state(row)));
    return lines;
}

std::string KannenPage::stepsCaption() const
{
    return m_gameMode ? "Gespielte Schritte\nKanne  A          B          C"
                  : "Ausgewählte Lösung\nKanne  A          B          C";
}

void KannenPage::markStep(std::int64_t row)
{
    // A row outside the steps clears the mark, with -1 for none.
    const std::int64_t marked = row >= 0 && std::uint64_t(row) < stepCount() ? row : -1;
    if (marked == m_markedStep)
        return;
    ++m_revision;
    m_markedStep = marked;
}

std::string KannenPage::taskText() const
{
    return m_gameMode ? m_session.statusText() : kTaskText;
}

std::string KannenPage::diagramDescription() const
{
    std::optional<std::uint64_t> marked;
    if (m_markedStep >= 0)
        marked = std::uint64_t(m_markedStep);
    return ::diagramDescription(volumes(), m_steps.get(), marked);
}

void KannenPage::setGameMode(bool on)
{
    if (on == m_gameMode)
        return;
    ++m_revision;
    m_gameMode = on;
    if (on) {
        // Both are saved before newGame, because showing the game's steps clears the mark.
        m_volumesBefore = volumes();
        m_markedBefore = m_markedStep;
        newGame();
        return;
    }
    m_session.stop();
    ++m_stepsRevision;
    m_steps.reset();
    m_markedStep = -1;
    if (!(volumes() == m_volumesBefore)) {
        rm1Change(); // as the edits' changes would have left the page
        return;
    }
    // The solution list was only hidden; its chosen line gives the steps again.
    const std::int64_t chosen = m_selectedSolution;
    // The steps must be back before the mark is set, since markStep checks against them and
    // showSteps clears it. With no row chosen, -1 is refused and the steps stay empty.
    selectSolution(chosen);
    markStep(m_markedBefore);
}

void KannenPage::newGame()
{
    m_session.start(volumes(), unreadableVolume(m_texts));
    showGame();
}

void KannenPage::showGame()
{
    ++m_revision;
    std::vector<CanState> played;
    // The game's steps are copied, so later moves do not alter a list already shown; each change
    // makes a new one. Without a game the list is empty.
    if (const PouringGame *game = m_session.game())
        played.assign(game->steps().begin(), game->steps().end());
    showSteps(std::make_unique<ListedSteps>(std::move(played)));
}

bool KannenPage::pour(Pour pour)
{
    if (!m_session.game())
        return false;
    const bool poured = m_session.pour(pour);
    // Shown afresh even when the pour was refused, unlike in pourAt.
    showGame();
    return poured;
}

void KannenPage::canKey(Can can)
{
    if (m_session.canKey(can))
        showGame();
}

void KannenPage::undo()
{
    if (m_session.undo())
        showGame();
}

void KannenPage::redo()
{
    if (m_session.redo())
        showGame();
}

void KannenPage::restart()
{
    if (m_session.restart())
        showGame();
}

void KannenPage::hint()
{
    if (m_session.hint())
        showGame();
}

std::string KannenPage::link() const
{
    const DiagramVolumes v = volumes();
    std::string fragment = std::to_string(v.capA) + ',' + std::to_string(v.capB) + ',' +
                           std::to_string(v.capC) + ',' + std::to_string(v.goal);
    // The game goes before the shortest ways, so a link holds at most one mode: "8,5,3,4,spiel"
    // does not tell that they were on.
    if (m_gameMode) {
        fragment += ',';
        fragment += kGameMode;
    } else if (m_shortestWays) {
        fragment += ',';
        fragment += kShortestMode;
    }
    return fragment;
}

void KannenPage::openLink(std::string_view fragment)
{
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    // Starting from the present texts keeps those the fragment does not reach: "9,6" changes the
    // first two edits. A fifth piece is the mode, and anything after it is ignored.
    std::array<std::string, kEdits> texts = m_texts;
    std::string_view mode;
    for (int piece = 0; !fragment.empty() && piece <= kEdits; ++piece) {
        const std::size_t comma = fragment.find(',');
        const std::string_view text = fragment.substr(0, comma);
        if (piece < kEdits)
            texts[std::size_t(piece)] = std::string(text);
        else
            mode = text;
        fragment.remove_prefix(comma == std::string_view::npos ? fragment.size() : comma + 1);
    }
    // The game has to end before the texts change: setShortestWays does nothing during a game, and
    // rm1Change would start a new one instead of making the list.
    setGameMode(false);
    const bool changed = texts != m_texts;
    m_texts = texts;
    const bool shortest = mode == kShortestMode;
    if (shortest != m_shortestWays)
        setShortestWays(shortest); // makes the list afresh
    else if (changed)
        rm1Change();
    setGameMode(mode == kGameMode);
}

void KannenPage::paintDiagram(Canvas &canvas, Size box) const
{
    std::optional<std::uint64_t> marked;
    if (m_markedStep >= 0)
        marked = std::uint64_t(m_markedStep);
    ::paintDiagram(canvas, box, volumes(), m_steps.get(), marked, m_session.marks());
}

void KannenPage::paintCans(Canvas &canvas, Size box) const
{
    // The goal is passed on only once the game is solved; until then the cans are painted without
    // it.
    if (const PouringGame *game = m_session.game())
        ::paintCans(canvas, box, game->capacities(), game->state(),
                    game->isSolved() ? std::optional(game->goal()) : std::nullopt);
}

bool KannenPage::pourAt(Point click, Size box)
{
    const bool poured = m_session.pourAt(click, box);
    if (poured)
        showGame();
    return poured;
}

std::vector<Point> KannenPage::targetPoints(Size box) const
{
    return m_session.targetPoints(box);
}

std::unique_ptr<StepSequence> KannenPage::worksheetAnswer()
{
    // Without a chosen solution the first line supplies the answer. If that line names no target,
    // there is no answer and the result is null.
    const std::uint64_t row = m_selectedSolution >= 0 ? std::uint64_t(m_selectedSolution) : 0;
    const std::vector<std::string> line = solutionLines(row, 1);
    if (line.empty())
        return nullptr;
    const std::optional<CanState> target = readSolutionTarget(line.front());
    return target ? stepsTo(*target) : nullptr;
}
