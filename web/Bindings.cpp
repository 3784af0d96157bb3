// The page's C++ as the browser sees it: one KannenPage, its values handed out as plain
// JavaScript values. Counts and line numbers cross as doubles, exact far beyond 2^31 lines.

#include "KannenPage.h"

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
    state.set("canUndo", game->canUndo());
    state.set("canRedo", game->canRedo());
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

} // namespace

EMSCRIPTEN_BINDINGS(kannenspiel)
{
    emscripten::class_<KannenPage>("KannenPage")
        .constructor<>()
        .function("text", &KannenPage::text)
        .function("setText", &KannenPage::setText)
        .function("step", &KannenPage::step)
        .function("volumes", &volumes)
        .function("setShortestWays", &KannenPage::setShortestWays)
        .function("isShortestWays", &KannenPage::isShortestWays)
        .function("solutionsCaption", &KannenPage::solutionsCaption)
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
        .function("canKey", &canKey)
        .function("pour", &pour)
        .function("undo", &KannenPage::undo)
        .function("redo", &KannenPage::redo)
        .function("restart", &KannenPage::restart)
        .function("hint", &KannenPage::hint)
        .function("cansDescription", &KannenPage::cansDescription)
        .function("link", &KannenPage::link)
        .function("openLink", emscripten::optional_override([](KannenPage &page,
                                                                const std::string &fragment) {
                      page.openLink(fragment);
                  }))
        .function("revision", &revision)
        .function("listRevision", &listRevision)
        .function("stepsRevision", &stepsRevision);
}
