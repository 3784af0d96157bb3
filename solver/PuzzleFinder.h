#pragma once
// The puzzle finder: every puzzle (capA, capB, capC, goal) up to a largest capacity whose quickest
// solution takes a given number of pours, hardest first. Each can triple is walked once, and every
// volume a reachable state holds takes the least pour count of those states, so all goals of a
// triple come from one walk. The triples are shared out over threads; the result does not depend
// on how many.

#include "CanState.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <system_error>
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

// The work grows with the fourth power of the largest capacity and the puzzles found with its
// third: at 200 about 8 s of processor time and, without a range of pours, 1.7 * 10^8 puzzles.
// Pour counts stay below 2 capA + 4.
inline constexpr std::int32_t kMaxFinderCapacity = 200;
inline constexpr std::uint64_t kMaxFinderPours = 2 * std::uint64_t(kMaxFinderCapacity) + 3;

struct PuzzleQuery
{
    std::int32_t maxCapacity = 15; // 1 <= maxCapacity <= kMaxFinderCapacity
    std::uint64_t fewestPours = 1; // fewestPours <= mostPours
    std::uint64_t mostPours = std::numeric_limits<std::uint64_t>::max();
    // Of a puzzle and its mirror image, B and C swapped, only the one with capB <= capC: both
    // walks pour the same from A into either, so the two have the same quickest solution.
    bool withoutMirrors = false;

    friend bool operator==(const PuzzleQuery &, const PuzzleQuery &) = default;
};

// How many puzzles a search found for each pour count and capA: a few hundred kilobytes that
// place any row of the finder's order without the rows themselves.
class PuzzleCounts
{
public:
    explicit PuzzleCounts(std::int32_t maxCapacity = 0);

    [[nodiscard]] std::int32_t maxCapacity() const { return m_maxCapacity; }
    [[nodiscard]] std::uint64_t count(std::uint64_t pours, std::int32_t capA) const
    {
        return m_counts[index(pours, capA)];
    }
    void add(std::uint64_t pours, std::int32_t capA, std::uint64_t found)
    {
        m_counts[index(pours, capA)] += found;
        m_total += found;
    }
    [[nodiscard]] std::uint64_t total() const { return m_total; }

    friend bool operator==(const PuzzleCounts &, const PuzzleCounts &) = default;

private:
    [[nodiscard]] std::size_t index(std::uint64_t pours, std::int32_t capA) const
    {
        return std::size_t(pours) * std::size_t(m_maxCapacity) + std::size_t(capA - 1);
    }

    std::int32_t m_maxCapacity;
    std::vector<std::uint64_t> m_counts; // pours * maxCapacity + capA - 1
    std::uint64_t m_total = 0;
};

// The puzzles of the triples (capA, capB, *) in the query's range of pours, most pours first,
// then capC and goal rising: (pours, capC, goal) in four bytes, as the finder keeps them.
struct TriplePuzzle
{
    std::uint16_t pours;
    std::uint8_t capC;
    std::uint8_t goal;
};
[[nodiscard]] std::vector<TriplePuzzle> findTriplePuzzles(const PuzzleQuery &query,
                                                          const TripleWalk &walk, std::int32_t capA,
                                                          std::int32_t capB);

// The temporary file that takes the puzzles found beyond the finder's memory could not be made,
// written or read.
class PuzzleFileError : public std::system_error
{
public:
    enum class Step
    {
        Create,
        Write,
        Read
    };
    PuzzleFileError(Step step, int error);
    [[nodiscard]] Step step() const { return m_step; }

private:
    Step m_step;
};

// Searches every triple 1 <= capB, capC <= capA <= maxCapacity (a larger capB or capC behaves as
// capA in the shortest ways and has no solution in the fixed runs, so it adds no puzzle of its
// own) and every goal 1 <= goal < capA: the start state, A full, already holds goal = capA, so
// that is no puzzle. Triples are taken in the order capA, capB rising, so a
// stopped search holds the smaller triples.
//
// Its memory stays small at any capacity: the puzzles found go, in the order of their triples,
// into one list per pour count; when those pass `memoryBudget` bytes, they are written to an
// unnamed temporary file (in TMPDIR, else /tmp) as one run, ordered by falling pours. The listing
// reads each pour count's stretch of every run in turn, then the lists still in memory. With
// `keepPuzzles` false, only the counts are kept, and nothing is written.
class PuzzleFinder
{
public:
    static constexpr std::size_t kDefaultMemoryBudget = std::size_t(32) << 20;

    PuzzleFinder(PuzzleQuery query, TripleWalk walk,
                 std::size_t memoryBudget = kDefaultMemoryBudget, bool keepPuzzles = true);
    ~PuzzleFinder();
    PuzzleFinder(const PuzzleFinder &) = delete;
    PuzzleFinder &operator=(const PuzzleFinder &) = delete;

    // Searches on `jobs` >= 1 threads until every triple is done or `stop` turns true; a triple
    // being searched then is finished, later ones are left out. While it runs, `progress` (if
    // set) is called on the calling thread about ten times a second with the part done, 0 to 1.
    // Where a thread cannot be started, the search goes on with those that started, or on the
    // calling thread alone (without progress calls then). When a thread runs out of memory, the
    // others end after their batch and std::bad_alloc is thrown. Either way the puzzles found up to
    // then can be listed. When the temporary file cannot be made or written, PuzzleFileError is
    // thrown. However many threads run, only a few megabytes of triples are searched at a time.
    void run(unsigned jobs, const std::atomic<bool> &stop,
             const std::function<void(double)> &progress = {});

    // Whether every triple was searched.
    [[nodiscard]] bool isComplete() const { return m_complete; }

    // The puzzles forEachPuzzle() lists, counted by pours and capA.
    [[nodiscard]] const PuzzleCounts &counts() const { return m_counts; }

    // Calls `visit` for the puzzles found whose pour count lies in the query's range, most pours
    // first; equal counts by capA, then capB, capC and goal, each rising. After a search that
    // ended early, only those of the triples before the first one not searched. Stops early when
    // `visit` returns false. Throws PuzzleFileError when the temporary file cannot be read.
    void forEachPuzzle(const std::function<bool(const FoundPuzzle &)> &visit) const;

private:
    struct Batch
    {
        std::int32_t capA = 0;
        std::int32_t capB = 0;
        std::vector<TriplePuzzle> puzzles;
    };
    // A run's puzzles of one pour count: `count` of them from `offset` in the file, four bytes
    // each (capA, capB, capC, goal).
    struct Stretch
    {
        std::uint64_t pours;
        std::uint64_t offset;
        std::uint64_t count;
    };

    void keep(Batch &&batch);
    void writeRun();

    PuzzleQuery m_query;
    TripleWalk m_walk;
    std::size_t m_memoryBudget;
    bool m_keepPuzzles;
    PuzzleCounts m_counts;
    bool m_complete = false;
    // The batches handed over since the last run was written, in the order of their triples.
    std::vector<Batch> m_kept;
    std::size_t m_keptBytes = 0;
    std::FILE *m_file = nullptr;
    std::uint64_t m_fileSize = 0;
    std::vector<std::vector<Stretch>> m_runs;
    // Where the file is read and written, taken before the search can use up the memory.
    mutable std::vector<unsigned char> m_buffer;
};
