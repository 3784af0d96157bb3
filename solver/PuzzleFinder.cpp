#include "PuzzleFinder.h"

#include "PouringCycle.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

void fixedRunStates(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                    const StateVisitor &visit)
{
    assert(1 <= capB && capB <= capA && 1 <= capC && capC <= capA);
    const PouringCycle cycle(capA, capB, capC);
    const std::uint64_t length = cycle.length();
    visit(cycle.stateAfter(0), length);
    for (std::uint64_t k = 1; k < length; ++k)
        visit(cycle.stateAfter(k), std::min(k, length - k));
}

PuzzleFinder::PuzzleFinder(PuzzleQuery query, TripleWalk walk)
    : m_query(query), m_walk(std::move(walk))
{
    assert(1 <= query.maxCapacity && query.maxCapacity <= kMaxFinderCapacity);
    assert(query.fewestPours <= query.mostPours);
    for (std::int32_t capA = 1; capA <= query.maxCapacity; ++capA) {
        for (std::int32_t capB = 1; capB <= capA; ++capB)
            m_batches.push_back({capA, capB, {}, false});
    }
}

void PuzzleFinder::searchBatch(Batch &batch) const
{
    constexpr std::uint64_t kUnreached = std::numeric_limits<std::uint64_t>::max();
    const std::int32_t capA = batch.capA;
    std::vector<std::uint64_t> least(std::size_t(capA) + 1);
    const StateVisitor record = [&](const CanState &state, std::uint64_t pours) {
        for (const std::int32_t volume : {state.A, state.B, state.C}) {
            std::uint64_t &known = least[std::size_t(volume)];
            known = std::min(known, pours);
        }
    };
    std::vector<Entry> found;
    std::uint32_t most = 0;
    for (std::int32_t capC = 1; capC <= capA; ++capC) {
        std::fill(least.begin(), least.end(), kUnreached);
        m_walk(capA, batch.capB, capC, record);
        for (std::int32_t goal = 1; goal <= capA; ++goal) {
            const std::uint64_t pours = least[std::size_t(goal)];
            if (pours == kUnreached || pours < m_query.fewestPours || pours > m_query.mostPours)
                continue;
            assert(pours <= std::numeric_limits<std::uint32_t>::max());
            found.push_back({std::uint32_t(pours), std::uint16_t(capC), std::uint16_t(goal)});
            most = std::max(most, std::uint32_t(pours));
        }
    }
    // capC and goal already rise; a counting sort by falling pours keeps that order within a
    // count, in time linear in the batch.
    std::vector<std::size_t> slot(std::size_t(most) + 2, 0);
    for (const Entry &entry : found)
        ++slot[most - entry.pours + 1];
    for (std::size_t i = 1; i < slot.size(); ++i)
        slot[i] += slot[i - 1];
    batch.entries.resize(found.size());
    for (const Entry &entry : found)
        batch.entries[slot[most - entry.pours]++] = entry;
    batch.done = true;
}

void PuzzleFinder::run(unsigned jobs, const std::atomic<bool> &stop,
                       const std::function<void(double)> &progress)
{
    assert(jobs >= 1);
    for (Batch &batch : m_batches) {
        batch.entries.clear();
        batch.done = false;
    }
    // A batch (capA, capB, *) walks capA cycles of up to about 2 capA states each.
    std::uint64_t totalWork = 0;
    for (const Batch &batch : m_batches)
        totalWork += std::uint64_t(batch.capA) * std::uint64_t(batch.capA);

    std::atomic<std::size_t> nextBatch{0};
    std::atomic<std::uint64_t> workDone{0};
    std::atomic<bool> abandoned{false}; // a thread could not be started or ran out of memory
    std::atomic<bool> outOfMemory{false};
    std::mutex mutex;
    std::condition_variable finished;
    unsigned running = jobs;
    const auto work = [&] {
        for (;;) {
            const std::size_t index = nextBatch.fetch_add(1);
            if (index >= m_batches.size() || stop.load() || abandoned.load())
                break;
            Batch &batch = m_batches[index];
            try {
                searchBatch(batch);
            } catch (const std::bad_alloc &) {
                // The batch stays undone, so the puzzles listed end before it; the other
                // threads end after their batch.
                batch.entries.clear();
                outOfMemory = true;
                abandoned = true;
                break;
            }
            workDone += std::uint64_t(batch.capA) * std::uint64_t(batch.capA);
        }
        const std::lock_guard lock(mutex);
        --running;
        finished.notify_one();
    };

    std::vector<std::thread> threads;
    threads.reserve(jobs);
    try {
        for (unsigned i = 0; i < jobs; ++i)
            threads.emplace_back(work);
    } catch (...) {
        // The threads already running end after their batch; the search is not complete, and
        // the caller hears why.
        abandoned = true;
        {
            const std::lock_guard lock(mutex);
            running -= jobs - unsigned(threads.size());
        }
        for (std::thread &thread : threads)
            thread.join();
        m_complete = false;
        throw;
    }
    {
        std::unique_lock lock(mutex);
        while (running > 0) {
            finished.wait_for(lock, std::chrono::milliseconds(100));
            if (progress && running > 0) {
                lock.unlock();
                progress(double(workDone.load()) / double(totalWork));
                lock.lock();
            }
        }
    }
    for (std::thread &thread : threads)
        thread.join();
    m_complete = std::all_of(m_batches.begin(), m_batches.end(),
                             [](const Batch &batch) { return batch.done; });
    if (outOfMemory)
        throw std::bad_alloc();
}

void PuzzleFinder::forEachPuzzle(const std::function<bool(const FoundPuzzle &)> &visit) const
{
    // The batches up to the first one not searched: a search that ended early lists the smaller
    // triples, each whole, however its threads happened to end.
    const auto searched = std::find_if(m_batches.begin(), m_batches.end(),
                                       [](const Batch &batch) { return !batch.done; });
    // Each batch is ordered by falling pours already; the batches are in the order of their
    // triples. So the puzzles of one pour count are that count's run in each batch, batch after
    // batch, and the counts are read from the largest down. Nothing is allocated: when the
    // search ran out of memory, what it found can still be written.
    const auto morePours = [](const Entry &entry, std::uint32_t pours) {
        return entry.pours > pours;
    };
    std::optional<std::uint32_t> count;
    for (auto batch = m_batches.begin(); batch != searched; ++batch) {
        if (!batch->entries.empty())
            count = std::max(count.value_or(0), batch->entries.front().pours);
    }
    while (count) {
        const std::uint32_t pours = *count;
        count.reset();
        for (auto batch = m_batches.begin(); batch != searched; ++batch) {
            const std::vector<Entry> &entries = batch->entries;
            auto entry = std::lower_bound(entries.begin(), entries.end(), pours, morePours);
            for (; entry != entries.end() && entry->pours == pours; ++entry) {
                if (!visit({batch->capA, batch->capB, std::int32_t(entry->capC),
                            std::int32_t(entry->goal), entry->pours}))
                    return;
            }
            if (entry != entries.end())
                count = std::max(count.value_or(0), entry->pours);
        }
    }
}
