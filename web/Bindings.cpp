// The page's C++ as the browser sees it: one KannenPage, its values handed out as plain
// JavaScript values. Counts and line numbers cross as doubles, exact far beyond 2^31 lines.

#include "BrowserCanvas.h"
#include "KannenPage.h"
#include "LatticeDiagram.h"
#include "PageTexts.h"
#include "WorksheetTexts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

val lineArray(const std::vector<std::string> &lines)
{
    val array = val::array();
    for (const std::string &line : lines)
        array.call<void>("push", line);
    return array;
}

val stateArray(const CanState &state)
{
    val array = val::array();
    array.call<void>("push", state.A);
    array.call<void>("push", state.B);
    array.call<void>("push", state.C);
    return array;
}

Can canOf(int index)
{
    return index == 1 ? Can::B : index == 2 ? Can::C : Can::A;
}

double solutionCount(const KannenPage &page)
{
    return double(page.solutionCount());
}

val solutionLines(KannenPage &page, double first, double count)
{
    return lineArray(page.solutionLines(std::uint64_t(first), std::uint64_t(count)));
}

double stepCount(const KannenPage &page)
{
    return double(page.stepCount());
}

val stepLines(const KannenPage &page, double first, double count)
{
    return lineArray(page.stepLines(std::uint64_t(first), std::uint64_t(count)));
}

void selectSolution(KannenPage &page, double row)
{
    page.selectSolution(std::int64_t(row));
}

double selectedSolution(const KannenPage &page)
{
    return double(page.selectedSolution());
}

void markStep(KannenPage &page, double row)
{
    page.markStep(std::int64_t(row));
}

double markedStep(const KannenPage &page)
{
    return double(page.markedStep());
}

val volumes(const KannenPage &page)
{
    const DiagramVolumes v = page.volumes();
    val array = val::array();
    for (const std::int32_t volume : {v.capA, v.capB, v.capC, v.goal})
        array.call<void>("push", volume);
    return array;
}

// The game as the page shows it: its counts, its state, and the pours it offers.
val gameState(const KannenPage &page)
{
    const PouringGame *game = page.game();
    if (!game)
        return val::null();
    val state = val::object();
    state.set("pours", double(game->pours()));
    state.set("hints", double(game->hintsUsed()));
    state.set("state", stateArray(game->state()));
    state.set("solved", game->isSolved());
    val moves = val::array();
    for (const PouringGame::Move &move : page.gameMoves()) {
        val entry = val::object();
        entry.set("from", int(move.pour.from));
        entry.set("into", int(move.pour.into));
        entry.set("state", stateArray(move.to));
        moves.call<void>("push", entry);
    }
    state.set("moves", moves);
    return state;
}

// Which of the game's buttons act now: all off while a volume does not read.
val gameCommands(const KannenPage &page)
{
    const GameSession::Commands commands = page.gameCommands();
    val enabled = val::object();
    enabled.set("undo", commands.undo);
    enabled.set("redo", commands.redo);
    enabled.set("restart", commands.restart);
    enabled.set("hint", commands.hint);
    return enabled;
}

void canKey(KannenPage &page, int can)
{
    page.canKey(canOf(can));
}

bool pour(KannenPage &page, int from, int into)
{
    return page.pour({canOf(from), canOf(into)});
}

double revision(const KannenPage &page)
{
    return double(page.revision());
}

double listRevision(const KannenPage &page)
{
    return double(page.listRevision());
}

double stepsRevision(const KannenPage &page)
{
    return double(page.stepsRevision());
}

// The pictures, painted onto the surface the page has begun (painter.js).
void paintPageDiagram(const KannenPage &page, int width, int height)
{
    BrowserCanvas canvas;
    page.paintDiagram(canvas, {width, height});
}

void paintPageCans(const KannenPage &page, int width, int height)
{
    BrowserCanvas canvas;
    page.paintCans(canvas, {width, height});
}

bool pourAt(KannenPage &page, int x, int y, int width, int height)
{
    return page.pourAt({x, y}, {width, height});
}

val gameTargets(const KannenPage &page, int width, int height)
{
    val targets = val::array();
    const std::vector<PouringGame::Move> moves = page.gameMoves();
    const std::vector<Point> points = page.targetPoints({width, height});
    for (std::size_t i = 0; i < moves.size(); ++i) {
        val target = val::object();
        target.set("state", stateArray(moves[i].to));
        target.set("x", points[i].x);
        target.set("y", points[i].y);
        targets.call<void>("push", target);
    }
    return targets;
}

// The worksheet: its texts and the answer's table of at most `capacity` rows.
val worksheet(KannenPage &page, double capacity)
{
    const std::unique_ptr<StepSequence> answer = page.worksheetAnswer();
    const WorksheetTexts texts = worksheetTexts(page.volumes(), answer.get());
    val sheet = val::object();
    sheet.set("task", texts.task);
    sheet.set("diagram", texts.diagram);
    sheet.set("volumes", texts.volumes);
    sheet.set("answer", texts.answer);
    val rows = val::array();
    if (answer && answer->size() > 0) {
        const AnswerTable table = answerTable(*answer, std::uint64_t(capacity));
        for (const std::array<std::string, 4> &row : table.rows) {
            val cells = val::array();
            for (const std::string &cell : row)
                cells.call<void>("push", cell);
            rows.call<void>("push", cells);
        }
        sheet.set("note", table.note);
    }
    sheet.set("rows", rows);
    return sheet;
}

// The worksheet's diagrams: blank for the task, with the answer's path for the key.
void paintWorksheetDiagram(KannenPage &page, int width, int height, bool withAnswer)
{
    const std::unique_ptr<StepSequence> answer = withAnswer ? page.worksheetAnswer() : nullptr;
    BrowserCanvas canvas;
    ::paintDiagram(canvas, {width, height}, page.volumes(), answer.get());
}

std::string pageGuide()
{
    return guideHtml(pageCommandWords());
}

std::string pageAbout()
{
    return aboutText(pageCommandWords(), KANNEN_VERSION, {});
}

} // namespace

EMSCRIPTEN_BINDINGS(kannenspiel)
{
    emscripten::function("guideHtml", &pageGuide);
    emscripten::function("aboutText", &pageAbout);
    emscripten::class_<KannenPage>("KannenPage")
        .constructor<>()
        .function("text", &KannenPage::text)
        .function("setText", &KannenPage::setText)
        .function("step", &KannenPage::step)
        .function("volumes", &volumes)
        .function("setShortestWays", &KannenPage::setShortestWays)
        .function("isShortestWays", &KannenPage::isShortestWays)
        .function("solutionsCaption", &KannenPage::solutionsCaption)
        .function("solutionsMeaning", &KannenPage::solutionsMeaning)
        .function("noSolutionReason", &KannenPage::noSolutionReason)
        .function("solutionCount", &solutionCount)
        .function("solutionLines", &solutionLines)
        .function("selectSolution", &selectSolution)
        .function("selectedSolution", &selectedSolution)
        .function("stepCount", &stepCount)
        .function("stepLines", &stepLines)
        .function("stepsCaption", &KannenPage::stepsCaption)
        .function("markStep", &markStep)
        .function("markedStep", &markedStep)
        .function("taskText", &KannenPage::taskText)
        .function("diagramDescription", &KannenPage::diagramDescription)
        .function("setGameMode", &KannenPage::setGameMode)
        .function("isGameMode", &KannenPage::isGameMode)
        .function("game", &gameState)
        .function("gameCommands", &gameCommands)
        .function("canKey", &canKey)
        .function("pour", &pour)
        .function("undo", &KannenPage::undo)
        .function("redo", &KannenPage::redo)
        .function("restart", &KannenPage::restart)
        .function("hint", &KannenPage::hint)
        .function("cansDescription", &KannenPage::cansDescription)
        .function("link", &KannenPage::link)
        .function("openLink",
                  emscripten::optional_override([](KannenPage &page, const std::string &fragment) {
                      page.openLink(fragment);
                  }))
        .function("paintDiagram", &paintPageDiagram)
        .function("paintCans", &paintPageCans)
        .function("pourAt", &pourAt)
        .function("gameTargets", &gameTargets)
        .function("worksheet", &worksheet)
        .function("paintWorksheetDiagram", &paintWorksheetDiagram)
        .function("revision", &revision)
        .function("listRevision", &listRevision)
        .function("stepsRevision", &stepsRevision);
}
