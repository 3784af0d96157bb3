/*
 * Keeps a hand-played game as a list of states and a position in it: undo and redo move only the
 * position, while a new pour cuts the list there and appends.
 */
#include "PouringGame.h"

#include <cassert>

// start() reads m_caps, so m_caps must stay declared before m_history.
PouringGame::PouringGame(const Capacities &caps, std::int32_t goal)
    : m_caps(caps), m_goal(goal), m_history{start()}
{
    assert(caps.A >= 1 && caps.B >= 1 && caps.C >= 1 && goal >= 1);
}

std::vector<PouringGame::Move> PouringGame::moves() const
{
    std::vector<Move> result;
    for (const Pour &p : kPours) {
        if (const std::optional<CanState> to = poured(m_caps, state(), p))
            result.push_back({p, *to});
    }
    return result;
}

std::optional<Pour> PouringGame::pourTo(const CanState &to) const
{
    // A pour changes exactly its two cans, so no two pours lead to the same state.
    for (const Move &move : moves()) {
        if (move.to == to)
            return move.pour;
    }
    return std::nullopt;
}

bool PouringGame::pour(Pour p)
{
    const std::optional<CanState> to = poured(m_caps, state(), p);
    if (!to)
        return false;
    // After three pours and two undos m_position is 1: the states shrink from 4 to 2, the pours
    // from 3 to 1, then each gains one.
    m_history.resize(m_position + 1);
    m_history.push_back(*to);
    m_pours.resize(m_position);
    m_pours.push_back(p);
    ++m_position;
    return true;
}

bool PouringGame::undo()
{
    if (!canUndo())
        return false;
    --m_position;
    return true;
}

bool PouringGame::redo()
{
    if (!canRedo())
        return false;
    ++m_position;
    return true;
}

void PouringGame::restart()
{
    m_history.assign(1, start());
    m_pours.clear();
    m_position = 0;
    m_hintsUsed = 0;
    // Otherwise a first hint at the start state could go uncounted after a restart.
    m_hintedState.reset();
}

PourHint PouringGame::hint(std::uint64_t stateBudget)
{
    // Asking again where the last hint was given tells nothing new.
    if (m_hintedState != state()) {
        ++m_hintsUsed;
        // Only the latest place is kept, so returning to an earlier one counts again.
        m_hintedState = state();
    }
    return nextPourHint(m_caps, m_goal, state(), stateBudget);
}
