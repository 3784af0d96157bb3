#pragma once
// The pouring game: the player pours by hand from the start state (capA, 0, 0) until a can
// holds the goal, and may take pours back and redo them, start again and ask for hints.

#include "CanState.h"
#include "Pour.h"
#include "PourHint.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class PouringGame
{
public:
    // One pour the current state offers, and where it leads.
    struct Move
    {
        Pour pour;
        CanState to;
    };

    // Capacities and goal >= 1; any capacity the edits accept, B or C above A included.
    PouringGame(const Capacities &caps, std::int32_t goal);

    [[nodiscard]] const Capacities &capacities() const { return m_caps; }
    [[nodiscard]] std::int32_t goal() const { return m_goal; }
    [[nodiscard]] CanState start() const { return {m_caps.A, 0, 0}; }
    [[nodiscard]] const CanState &state() const { return m_history[m_position]; }

    // The states played so far, the start first and the current state last.
    [[nodiscard]] std::span<const CanState> steps() const
    {
        return std::span(m_history).first(m_position + 1);
    }
    [[nodiscard]] std::uint64_t pours() const { return m_position; }
    // The pours played so far: the i-th led from steps()[i] to steps()[i + 1].
    [[nodiscard]] std::span<const Pour> playedPours() const
    {
        return std::span(m_pours).first(m_position);
    }

    // The pours that move something from the current state, in the order of kPours.
    [[nodiscard]] std::vector<Move> moves() const;
    // The pour that leads from the current state to `to`, if one does.
    [[nodiscard]] std::optional<Pour> pourTo(const CanState &to) const;

    // Pours and returns true; a pour that moves nothing is refused and changes nothing. A pour
    // drops the pours that were taken back.
    bool pour(Pour pour);

    [[nodiscard]] bool canUndo() const { return m_position > 0; }
    [[nodiscard]] bool canRedo() const { return m_position + 1 < m_history.size(); }
    // One pour back or forward again; false when there is none.
    bool undo();
    bool redo();
    // Back to the start state with no pours to redo and no hints used.
    void restart();

    // A can holds the goal.
    [[nodiscard]] bool isSolved() const { return holdsGoal(state(), m_goal); }

    // The hint for the current state. It counts as a hint used unless the last counted hint was
    // asked at this same state.
    [[nodiscard]] PourHint hint(std::uint64_t stateBudget = kHintStateBudget);
    [[nodiscard]] std::uint64_t hintsUsed() const { return m_hintsUsed; }

private:
    Capacities m_caps;
    std::int32_t m_goal;
    std::vector<CanState> m_history; // the played states and, after them, those taken back
    std::vector<Pour> m_pours;       // the pour that led to each state of m_history but the start
    std::size_t m_position = 0;      // the current state's place in m_history
    std::uint64_t m_hintsUsed = 0;
    std::optional<CanState> m_hintedState; // where the last counted hint was asked
};
