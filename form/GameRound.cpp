/*
 * Wraps an optional game and a note on the last action, and turns letters, taps, drags and diagram
 * clicks into pours. They all end in pour(); a can chosen first waits in m_note.source until its
 * target comes. A move clears the old note, writes the new one and counts an announcement, and the
 * raised m_revision tells a caller that something shown has changed. The const methods derive
 * texts, marks and the cans picture from that same state.
 */
#include "GameRound.h"

#include "CansPicture.h"
#include "GameMarks.h"
#include "LatticeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

void GameRound::start(const DiagramVolumes &volumes, std::optional<std::string> unreadable)
{
    changed();
    clearNote();
    m_unreadable = std::move(unreadable);
    if (m_unreadable) {
        // m_fewest keeps the value of an earlier game here; its readers check m_game or
        // m_unreadable first.
        m_game.reset();
        return;
    }
    m_game.emplace(Capacities{volumes.capA, volumes.capB, volumes.capC}, volumes.goal);
    // The least pours from the start, for the end of the game; a search of at most a frame.
    m_fewest = nextPourHint(m_game->capacities(), m_game->goal(), m_game->start());
}

void GameRound::stop()
{
    changed();
    clearNote();
    m_game.reset();
    m_unreadable.reset();
}

void GameRound::clearNote()
{
    // This drops a waiting source too, so a caller that still needs it has to use it first. The
    // hinted target goes along because it belongs to the note's hint.
    m_note = {};
    m_hinted.reset();
}

void GameRound::noteDone(GameAction action, std::optional<Pour> pour)
{
    // The text takes the state after the move, so the game must have moved and the old note must
    // be cleared before this is called.
    m_note.done = actionText(action, pour, m_game->state(), m_game->isSolved());
    announce();
}

// The parameter is a copy, so clearNote() can wipe the source that canKey() built it from.
bool GameRound::pour(Pour pour)
{
    if (!m_game)
        return false;
    changed(); // a refused pour changes the status
    clearNote();
    // Once a can holds the goal the game waits for an undo or a new start.
    const bool poured = !m_game->isSolved() && m_game->pour(pour);
    if (poured) {
        noteDone(GameAction::Poured, pour);
    } else {
        m_note.refused = pour;
        announce();
    }
    return poured;
}

bool GameRound::canKey(Can can)
{
    if (!m_game || m_game->isSolved())
        return false;
    changed();
    if (m_note.source && *m_note.source != can) {
        // The result is ignored: a refused pour changes the note as well, so the answer is true
        // either way.
        pour({*m_note.source, can});
        return true;
    }
    // A note holds until the next move, a typed source until its target.
    clearNote();
    // Set after clearNote(), which would erase it. The same letter typed twice also ends here and
    // keeps its can.
    m_note.source = can;
    announce();
    return true;
}

bool GameRound::cancelLetter()
{
    // Returns before changed(), so cancelling nothing does not make the form show the game again.
    if (!m_note.source)
        return false;
    changed();
    m_note.source.reset();
    return true;
}

bool GameRound::undo()
{
    if (!m_game || !m_game->canUndo())
        return false;
    // Read before undo(), while the pour is still the last of those played; redo() reads it
    // afterwards for the same reason.
    const Pour taken = m_game->playedPours().back();
    m_game->undo();
    changed();
    clearNote();
    noteDone(GameAction::Undone, taken);
    return true;
}

bool GameRound::redo()
{
    if (!m_game || !m_game->redo())
        return false;
    changed();
    clearNote();
    noteDone(GameAction::Redone, m_game->playedPours().back());
    return true;
}

bool GameRound::restart()
{
    if (!m_game)
        return false;
    changed();
    m_game->restart();
    clearNote();
    noteDone(GameAction::Restarted, std::nullopt);
    return true;
}

bool GameRound::hint()
{
    // Checking the start is enough: if a state reached by play led to the goal, the start would
    // lead there too.
    if (!m_game || m_game->isSolved() || m_fewest.kind == PourHint::Kind::Unreachable)
        return false;
    changed();
    clearNote();
    m_note.hint = m_game->hint();
    if (m_note.hint->kind == PourHint::Kind::Next) {
        for (const PouringGame::Move &move : m_game->moves()) {
            // The hint names only a pour; the matching move supplies the state to mark in the
            // diagram.
            if (move.pour == m_note.hint->next)
                m_hinted = move.to;
        }
    }
    announce();
    return true;
}

std::vector<PouringGame::Move> GameRound::moves() const
{
    return m_game && !m_game->isSolved() ? m_game->moves() : std::vector<PouringGame::Move>{};
}

bool GameRound::pourAt(Point click, Size box, int reach)
{
    bool poured = false;
    if (m_game) {
        const std::vector<PouringGame::Move> offered = moves();
        std::vector<CanState> targets;
        // Kept in the order of the offered moves, so that the index of the hit also finds its
        // pour.
        for (const PouringGame::Move &move : offered)
            targets.push_back(move.to);
        const LatticeGeometry geometry(box, m_game->capacities().A);
        const std::optional<std::size_t> hit = targetAt(geometry, targets, click, reach);
        poured = hit && pour(offered[*hit].pour);
    }
    // A successful pour has already cleared the waiting source through clearNote().
    if (!poured)
        cancelLetter();
    return poured;
}

int GameRound::reachFor(double shownScale)
{
    constexpr int kEverywhere = std::numeric_limits<int>::max();
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(shownScale > 0))
        return kEverywhere;
    // Converts screen pixels to diagram pixels: at a scale of 0.5 the finger's reach doubles.
    const double finger = std::ceil(kFingerReach / shownScale);
    // Tested before the cast, since converting a double too large for int is undefined.
    if (finger >= kEverywhere)
        return kEverywhere;
    return std::max(kTargetClickRadius, int(finger));
}

void GameRound::canTap(Can can)
{
    // An empty optional equals no can, so a first tap goes on to canKey().
    if (chosenCan() == can)
        cancelLetter();
    else
        canKey(can);
}

void GameRound::cansTap(Point point, Size box)
{
    if (const std::optional<Can> can = canAt(box, point))
        canTap(*can);
    else
        cancelLetter();
}

void GameRound::cansDrag(Point from, Point to, Size box)
{
    const std::optional<Can> source = canAt(box, from);
    const std::optional<Can> target = canAt(box, to);
    // A drag that misses a can at either end counts as a tap where it ended.
    if (!source || !target || *source == *target) {
        cansTap(to, box);
        return;
    }
    // A can chosen by an earlier tap takes no part in a drag, which names its own source.
    cancelLetter();
    pour({*source, *target});
}

std::vector<Point> GameRound::targetPoints(Size box) const
{
    std::vector<Point> points;
    if (!m_game)
        return points;
    const LatticeGeometry geometry(box, m_game->capacities().A);
    for (const PouringGame::Move &move : moves())
        points.push_back(geometry.StatePoint(move.to.A, move.to.B));
    return points;
}

GameRound::Commands GameRound::commands() const
{
    if (!m_game)
        return {};
    return {.undo = m_game->canUndo(),
            .redo = m_game->canRedo(),
            .restart = true,
            .hint = !m_game->isSolved() && m_fewest.kind != PourHint::Kind::Unreachable};
}

std::string GameRound::statusText(GameStatusPlace place) const
{
    if (m_unreadable)
        return *m_unreadable + "\nSobald alle vier Volumen lesbar sind, kannst du umfüllen.";
    return m_game ? gameStatusText(*m_game, m_note, m_fewest, m_touch, place) : std::string();
}

std::string GameRound::announcement() const
{
    return m_game && m_announcements > 0 ? noteText(m_note, m_game->state()) : std::string();
}

DiagramOverlay GameRound::marks() const
{
    if (!m_game)
        return {};
    std::vector<CanState> targets;
    // moves() is empty once the game is solved, so no targets are marked then.
    for (const PouringGame::Move &move : moves())
        targets.push_back(move.to);
    return gameMarks(m_game->state(), std::move(targets), {m_hinted, m_game->isSolved()});
}

std::optional<CansScene> GameRound::cans() const
{
    if (!m_game)
        return std::nullopt;
    const Capacities &caps = m_game->capacities();
    const CanState &state = m_game->state();
    CansScene scene{.caps = caps,
                    .state = state,
                    .reachedGoal =
                        m_game->isSolved() ? std::optional(m_game->goal()) : std::nullopt,
                    .chosen = chosenCan(),
                    .labels = {},
                    .description = cansDescription(caps, state, m_game->isSolved())};
    // Filled after the scene is built, because each label depends on whether its can is the chosen
    // one.
    for (const Can can : {Can::A, Can::B, Can::C})
        scene.labels[int(can)] = canLabel(caps, state, can, scene.chosen == can);
    return scene;
}
