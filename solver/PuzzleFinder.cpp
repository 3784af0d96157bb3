#include "PuzzleFinder.h"

#include "PouringCycle.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <mutex>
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
    std::atomic<bool> abandoned{false}; // a thread could not be started
    std::mutex mutex;
    std::condition_variable finished;
    unsigned running = jobs;
    const auto work = [&] {
        for (;;) {
            const std::size_t index = nextBatch.fetch_add(1);
            if (index >= m_batches.size() || stop.load() || abandoned.load())
                break;
            searchBatch(m_batches[index]);
            workDone += std::uint64_t(m_batches[index].capA) * std::uint64_t(m_batches[index].capA);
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
}

void PuzzleFinder::forEachPuzzle(const std::function<bool(const FoundPuzzle &)> &visit) const
{
    // Each batch is ordered by falling pours already; the batches are in the order of their
    // triples. So the runs of equal pours of all batches, gathered per pour count in batch order
    // and read from the largest count down, give the whole order without sorting everything.
    struct Run
    {
        const Batch *batch;
        std::size_t begin;
        std::size_t end;
    };
    std::vector<std::uint32_t> counts;
    std::vector<std::vector<Run>> runsByCount;
    const auto runsOf = [&](std::uint32_t pours) -> std::vector<Run> & {
        const auto at = std::lower_bound(counts.begin(), counts.end(), pours);
        const auto index = std::size_t(at - counts.begin());
        if (at == counts.end() || *at != pours) {
            counts.insert(at, pours);
            runsByCount.insert(runsByCount.begin() + std::ptrdiff_t(index), std::vector<Run>{});
        }
        return runsByCount[index];
    };
    for (const Batch &batch : m_batches) {
        const std::vector<Entry> &entries = batch.entries;
        for (std::size_t begin = 0; begin < entries.size();) {
            std::size_t end = begin + 1;
            while (end < entries.size() && entries[end].pours == entries[begin].pours)
                ++end;
            runsOf(entries[begin].pours).push_back({&batch, begin, end});
            begin = end;
        }
    }

    for (std::size_t i = counts.size(); i-- > 0;) {
        for (const Run &run : runsByCount[i]) {
            for (std::size_t k = run.begin; k < run.end; ++k) {
                const Entry &entry = run.batch->entries[k];
                if (!visit({run.batch->capA, run.batch->capB, std::int32_t(entry.capC),
                            std::int32_t(entry.goal), entry.pours}))
                    return;
            }
        }
    }
}
