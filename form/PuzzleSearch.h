#pragma once
// "Rätsel suchen": the finder as the window and the page offer it. The inputs as typed and what
// they read as, the search taken a few triples at a time (so that a face can run it in the
// background, show its progress and stop it), and the table of what it found, hardest first as
// kannen --find lists it: any row of the 10^8 a search at 200 finds is computed when it is shown,
// from the counts of rows per pour count and capA.

#include "PuzzleFinder.h"
#include "PuzzleTable.h"
#include "WorksheetTexts.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PuzzleSearch
{
public:
    // The inputs: the largest capacity, the range of pours ("N", "VON-BIS" or "VON-", empty
    // for all), whether the pours are the shortest ways' or the fixed runs', and whether of a
    // puzzle and its mirror image (B and C swapped) only one is listed.
    struct Inputs
    {
        std::string maxCapacity = "15";
        std::string pours;
        bool shortest = false;
        bool withoutMirrors = false;
    };
    // What the inputs ask for, or why they do not read (empty when they do).
    [[nodiscard]] static std::string inputError(const Inputs &inputs);

    // A new search for `inputs` (they read); what an earlier one found is dropped.
    void start(const Inputs &inputs);
    // Searches up to `batches` more triples of capA and capB (every capC of them); false once the
    // search is over, complete or stopped. Call it from one thread at a time; stop() and
    // progress() may be called from any thread meanwhile.
    bool advance(std::size_t batches);
    // Ends the search after the batch being searched; the rows found so far stay.
    void stop() { m_stopRequested = true; }

    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] bool isComplete() const { return m_complete; }
    // The part of the work done, 0 to 1.
    [[nodiscard]] double progress() const { return m_progress; }

    // What a search found, to be handed to another PuzzleSearch (the page's search runs in a
    // worker of its own): the counts of rows per pour count and capA, and the batches searched.
    [[nodiscard]] std::vector<std::uint64_t> countsData() const;
    [[nodiscard]] std::size_t searchedBatches() const { return m_searched; }
    // The table of a search that `inputs` asked for and another PuzzleSearch ran, from what its
    // countsData() and searchedBatches() gave.
    void showFound(const Inputs &inputs, const std::vector<std::uint64_t> &counts,
                   std::size_t searchedBatches);

    // The table, once the search is over: its rows in kannen --find's order.
    [[nodiscard]] std::uint64_t rowCount() const;
    [[nodiscard]] std::vector<FoundPuzzle> rows(std::uint64_t first, std::uint64_t count);
    // A row's cells as the table shows them, and the heads of its columns.
    static constexpr std::array<const char *, 5> kHeads{"Kanne A", "Kanne B", "Kanne C", "Ziel",
                                                        "Umfüllungen"};
    [[nodiscard]] static std::array<std::string, 5> cells(const FoundPuzzle &row);
    // The choice of Inputs::withoutMirrors, as both faces label it.
    static constexpr const char *kWithoutMirrors = "Ohne Spiegelbilder (B und C getauscht)";
    // How far the search got, "14 %", as the status says it.
    [[nodiscard]] std::string progressText() const;
    // What the search is doing or found, one line.
    [[nodiscard]] std::string statusText() const;
    // The puzzle of a row, answered from the list the search counted pours in.
    [[nodiscard]] WorksheetPuzzle puzzle(const FoundPuzzle &row) const;
    // The rows `rows` (in order) as a worksheet's list of puzzles.
    [[nodiscard]] std::string puzzleListOf(const std::vector<FoundPuzzle> &rows) const;

private:
    PuzzleQuery m_query;
    bool m_shortest = false;
    PuzzleCounts m_counts;
    std::size_t m_batches = 0;  // of the whole search
    std::size_t m_searched = 0; // batches taken, in order
    std::uint64_t m_workTotal = 1;
    std::uint64_t m_workDone = 0;
    std::int32_t m_capA = 1; // the next batch
    std::int32_t m_capB = 1;
    TripleWalk m_walk;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_complete{false};
    std::atomic<double> m_progress{0.0};
    bool m_started = false;
    std::unique_ptr<PuzzleTable> m_table;
};
