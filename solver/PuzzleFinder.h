#pragma once
// The puzzle finder: every puzzle (capA, capB, capC, goal) up to a largest capacity whose quickest
// solution takes a given number of pours, hardest first. Each can triple is walked once, and every
// volume a reachable state holds takes the least pour count of those states, so all goals of a
// triple come from one walk. The triples are shared out over threads; the result does not depend
// on how many.

#include "CanState.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

// A puzzle and the pours of its quickest solution.
struct FoundPuzzle
{
    std::int32_t capA = 0;
    std::int32_t capB = 0;
    std::int32_t capC = 0;
    std::int32_t goal = 0;
    std::uint64_t pours = 0;

    friend bool operator==(const FoundPuzzle &, const FoundPuzzle &) = default;
};

// Takes one reachable state and its pour count; a state may come more than once.
using StateVisitor = std::function<void(const CanState &, std::uint64_t)>;
// Visits the reachable states of one can triple, 1 <= capB, capC <= capA.
using TripleWalk = std::function<void(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                                      const StateVisitor &)>;

// The states of the fixed pouring runs with the pour counts of the solution list: each state of
// the cycle once, the start state with the cycle's length.
void fixedRunStates(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                    const StateVisitor &visit);

// The work grows with the fourth power of the largest capacity and the puzzles kept with its third:
// at 200 about 18 s of processor time and, without a range of pours, 1.7 * 10^8 puzzles in about
// 1.4 GB (eight bytes each: pour counts stay below 2 capA + 4).
inline constexpr std::int32_t kMaxFinderCapacity = 200;

struct PuzzleQuery
{
    std::int32_t maxCapacity = 15; // 1 <= maxCapacity <= kMaxFinderCapacity
    std::uint64_t fewestPours = 1; // fewestPours <= mostPours
    std::uint64_t mostPours = std::numeric_limits<std::uint64_t>::max();

    friend bool operator==(const PuzzleQuery &, const PuzzleQuery &) = default;
};

// Searches every triple 1 <= capB, capC <= capA <= maxCapacity (a larger capB or capC behaves as
// capA in the shortest ways and has no solution in the fixed runs, so it adds no puzzle of its
// own) and every goal 1 <= goal <= capA. Triples are taken in the order capA, capB rising, so a
// stopped search holds the smaller triples.
class PuzzleFinder
{
public:
    PuzzleFinder(PuzzleQuery query, TripleWalk walk);

    // Searches on `jobs` >= 1 threads until every triple is done or `stop` turns true; a triple
    // being searched then is finished, later ones are left out. While it runs, `progress` (if
    // set) is called on the calling thread about ten times a second with the part done, 0 to 1.
    // When a thread cannot be started, the ones running end and std::system_error is thrown;
    // when a thread runs out of memory, the others end after their batch and std::bad_alloc is
    // thrown. Either way the puzzles found up to then can be listed.
    void run(unsigned jobs, const std::atomic<bool> &stop,
             const std::function<void(double)> &progress = {});

    // Whether every triple was searched.
    [[nodiscard]] bool isComplete() const { return m_complete; }

    // Calls `visit` for the puzzles found whose pour count lies in the query's range, most pours
    // first; equal counts by capA, then capB, capC and goal, each rising. After a search that
    // ended early, only those of the triples before the first one not searched. Stops early when
    // `visit` returns false.
    void forEachPuzzle(const std::function<bool(const FoundPuzzle &)> &visit) const;

private:
    // The puzzles of the triples (capA, capB, *): packed, in the order of puzzles().
    struct Entry
    {
        std::uint32_t pours;
        std::uint16_t capC;
        std::uint16_t goal;
    };
    struct Batch
    {
        std::int32_t capA = 0;
        std::int32_t capB = 0;
        std::vector<Entry> entries;
        bool done = false;
    };

    void searchBatch(Batch &batch) const;

    PuzzleQuery m_query;
    TripleWalk m_walk;
    std::vector<Batch> m_batches;
    bool m_complete = false;
};
