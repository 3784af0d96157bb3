#include "PuzzleFinder.h"

#include "PouringCycle.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

// An unnamed scratch file, as std::tmpfile makes one, but in the folder TMPDIR names (else /tmp),
// where the user wants such files: a full search spills hundreds of megabytes. Null, with errno
// set, when it cannot be made.
std::FILE *scratchFile()
{
    const char *folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/kannen-puzzles-XXXXXX";
    const int descriptor = ::mkstemp(path.data());
    if (descriptor < 0)
        return nullptr;
    ::unlink(path.c_str());
    std::FILE *file = ::fdopen(descriptor, "w+b");
    if (!file) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return file;
}

} // namespace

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

PuzzleCounts::PuzzleCounts(std::int32_t maxCapacity)
    : m_maxCapacity(maxCapacity), m_counts((kMaxFinderPours + 1) * std::size_t(maxCapacity), 0)
{
}

std::vector<TriplePuzzle> findTriplePuzzles(const PuzzleQuery &query, const TripleWalk &walk,
                                            std::int32_t capA, std::int32_t capB)
{
    constexpr std::uint64_t kUnreached = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> least(std::size_t(capA) + 1);
    const StateVisitor record = [&](const CanState &state, std::uint64_t pours) {
        for (const std::int32_t volume : {state.A, state.B, state.C}) {
            std::uint64_t &known = least[std::size_t(volume)];
            known = std::min(known, pours);
        }
    };
    std::vector<TriplePuzzle> found;
    std::uint16_t most = 0;
    // goal = capA is held by the start state: no puzzle.
    for (std::int32_t capC = query.withoutMirrors ? capB : 1; capC <= capA; ++capC) {
        std::fill(least.begin(), least.end(), kUnreached);
        walk(capA, capB, capC, record);
        for (std::int32_t goal = 1; goal < capA; ++goal) {
            const std::uint64_t pours = least[std::size_t(goal)];
            if (pours == kUnreached || pours < query.fewestPours || pours > query.mostPours)
                continue;
            assert(pours < 2 * std::uint64_t(capA) + 4);
            found.push_back({std::uint16_t(pours), std::uint8_t(capC), std::uint8_t(goal)});
            most = std::max(most, std::uint16_t(pours));
        }
    }
    // capC and goal already rise; a counting sort by falling pours keeps that order within a
    // count, in time linear in the batch.
    std::vector<std::size_t> slot(std::size_t(most) + 2, 0);
    for (const TriplePuzzle &puzzle : found)
        ++slot[most - puzzle.pours + 1];
    for (std::size_t i = 1; i < slot.size(); ++i)
        slot[i] += slot[i - 1];
    std::vector<TriplePuzzle> sorted(found.size());
    for (const TriplePuzzle &puzzle : found)
        sorted[slot[most - puzzle.pours]++] = puzzle;
    return sorted;
}

namespace {

std::string fileStepText(PuzzleFileError::Step step)
{
    switch (step) {
    case PuzzleFileError::Step::Create:
        return "cannot create the finder's temporary file";
    case PuzzleFileError::Step::Write:
        return "cannot write the finder's temporary file";
    case PuzzleFileError::Step::Read:
        break;
    }
    return "cannot read the finder's temporary file";
}

// The triples (capA, capB, *) of the batch at `index`, counted through capA, then capB.
std::pair<std::int32_t, std::int32_t> batchTriples(std::size_t index)
{
    std::int32_t capA = 1;
    while (index >= std::size_t(capA)) {
        index -= std::size_t(capA);
        ++capA;
    }
    return {capA, std::int32_t(index) + 1};
}

// A batch (capA, capB, *) walks capA cycles of up to about 2 capA states each.
std::uint64_t batchWork(std::int32_t capA)
{
    return std::uint64_t(capA) * std::uint64_t(capA);
}

// How many batches of capA may be searched or wait for their turn at once, whatever the number
// of threads: each holds up to capA^2 puzzles of four bytes, twice while it is sorted.
std::size_t batchesInFlight(std::int32_t capA)
{
    constexpr std::size_t kInFlightBytes = std::size_t(16) << 20;
    return std::max<std::size_t>(2, kInFlightBytes / (8 * std::size_t(batchWork(capA))));
}

constexpr std::size_t kFileRecord = 4; // capA, capB, capC, goal: a byte each
constexpr std::size_t kFileBuffer = std::size_t(1) << 16;

} // namespace

PuzzleFileError::PuzzleFileError(Step step, int error)
    : std::system_error(error, std::generic_category(), fileStepText(step)), m_step(step)
{
}

PuzzleFinder::PuzzleFinder(PuzzleQuery query, TripleWalk walk, std::size_t memoryBudget,
                           bool keepPuzzles)
    : m_query(query), m_walk(std::move(walk)), m_memoryBudget(memoryBudget),
      m_keepPuzzles(keepPuzzles), m_counts(query.maxCapacity)
{
    assert(1 <= query.maxCapacity && query.maxCapacity <= kMaxFinderCapacity);
    assert(query.fewestPours <= query.mostPours);
    if (keepPuzzles)
        m_buffer.resize(kFileBuffer);
}

PuzzleFinder::~PuzzleFinder()
{
    if (m_file)
        std::fclose(m_file);
}

void PuzzleFinder::keep(Batch &&batch)
{
    const std::vector<TriplePuzzle> *puzzles = &batch.puzzles;
    const std::int32_t capA = batch.capA;
    if (m_keepPuzzles) {
        // push_back leaves everything as it was when it throws.
        m_kept.push_back(std::move(batch));
        puzzles = &m_kept.back().puzzles;
        m_keptBytes += puzzles->size() * sizeof(TriplePuzzle);
    }
    for (const TriplePuzzle &puzzle : *puzzles)
        m_counts.add(puzzle.pours, capA, 1);
}

void PuzzleFinder::writeRun()
{
    if (!m_file) {
        m_file = scratchFile();
        if (!m_file)
            throw PuzzleFileError(PuzzleFileError::Step::Create, errno);
    }
    // Taken first, so a lack of memory leaves the file and the lists as they were.
    std::vector<Stretch> run;
    run.reserve(kMaxFinderPours + 1);
    std::vector<std::size_t> next(m_kept.size(), 0);
    m_runs.reserve(m_runs.size() + 1);

    if (std::fseek(m_file, long(m_fileSize), SEEK_SET) != 0)
        throw PuzzleFileError(PuzzleFileError::Step::Write, errno);
    std::uint64_t size = m_fileSize;
    std::size_t buffered = 0;
    const auto flush = [&] {
        if (std::fwrite(m_buffer.data(), 1, buffered, m_file) != buffered)
            throw PuzzleFileError(PuzzleFileError::Step::Write, errno);
        buffered = 0;
    };
    // Every batch is ordered by falling pours: one pass over each per run.
    for (std::uint64_t pours = kMaxFinderPours + 1; pours-- > 0;) {
        Stretch stretch{pours, size, 0};
        for (std::size_t i = 0; i < m_kept.size(); ++i) {
            const Batch &batch = m_kept[i];
            for (; next[i] < batch.puzzles.size() && batch.puzzles[next[i]].pours == pours;
                 ++next[i]) {
                const TriplePuzzle &puzzle = batch.puzzles[next[i]];
                unsigned char *record = m_buffer.data() + buffered;
                record[0] = std::uint8_t(batch.capA);
                record[1] = std::uint8_t(batch.capB);
                record[2] = puzzle.capC;
                record[3] = puzzle.goal;
                buffered += kFileRecord;
                if (buffered == m_buffer.size())
                    flush();
                ++stretch.count;
            }
        }
        if (stretch.count > 0) {
            size += stretch.count * kFileRecord;
            run.push_back(stretch);
        }
    }
    flush();
    if (std::fflush(m_file) != 0)
        throw PuzzleFileError(PuzzleFileError::Step::Write, errno);
    // Offsets are read back with fseek.
    if (size > std::uint64_t(std::numeric_limits<long>::max()))
        throw PuzzleFileError(PuzzleFileError::Step::Write, EFBIG);
    m_fileSize = size;
    m_runs.push_back(std::move(run));
    m_kept.clear();
    m_keptBytes = 0;
}

void PuzzleFinder::run(unsigned jobs, const std::atomic<bool> &stop,
                       const std::function<void(double)> &progress)
{
    assert(jobs >= 1);
    m_counts = PuzzleCounts(m_query.maxCapacity);
    m_kept.clear();
    m_keptBytes = 0;
    m_runs.clear();
    m_fileSize = 0;
    m_complete = false;

    const std::size_t batches =
        std::size_t(m_query.maxCapacity) * std::size_t(m_query.maxCapacity + 1) / 2;
    std::uint64_t totalWork = 0;
    for (std::int32_t capA = 1; capA <= m_query.maxCapacity; ++capA)
        totalWork += std::uint64_t(capA) * batchWork(capA);

    // Batches are taken in order but may end out of order; one that ends before an earlier one
    // waits in `finishedEarly` until it is its turn to be kept, and no batch is taken further
    // ahead than batchesInFlight() of the next one to keep, so what waits stays small.
    std::mutex mutex;
    std::condition_variable handedOver;
    std::condition_variable finished;
    std::size_t nextBatch = 0;
    std::size_t nextToKeep = 0;
    std::map<std::size_t, Batch> finishedEarly;
    std::atomic<std::uint64_t> workDone{0};
    bool abandoned = false; // a thread could not be started or failed
    bool outOfMemory = false;
    std::exception_ptr fileError;
    unsigned running = jobs;
    // One batch: false when there is none left to take. Called and returning with `lock` held.
    const auto searchNext = [&](std::unique_lock<std::mutex> &lock) {
        while (nextBatch < batches && !stop.load() && !abandoned &&
               nextBatch - nextToKeep >= batchesInFlight(batchTriples(nextBatch).first))
            handedOver.wait_for(lock, std::chrono::milliseconds(50));
        if (nextBatch >= batches || stop.load() || abandoned)
            return false;
        const std::size_t index = nextBatch++;
        const auto [capA, capB] = batchTriples(index);
        lock.unlock();
        Batch batch{capA, capB, findTriplePuzzles(m_query, m_walk, capA, capB)};
        lock.lock();
        auto waiting = finishedEarly.emplace(index, std::move(batch)).first;
        for (; waiting != finishedEarly.end() && waiting->first == nextToKeep;
             waiting = finishedEarly.erase(waiting)) {
            keep(std::move(waiting->second));
            ++nextToKeep;
        }
        handedOver.notify_all();
        if (m_keptBytes > m_memoryBudget)
            writeRun();
        workDone += batchWork(capA);
        return true;
    };
    const auto work = [&] {
        std::unique_lock lock(mutex);
        try {
            while (searchNext(lock)) {
            }
        } catch (const std::bad_alloc &) {
            // This batch and those after it are left out, so the puzzles listed end before it;
            // the other threads end after their batch.
            if (!lock.owns_lock())
                lock.lock();
            outOfMemory = true;
            abandoned = true;
        } catch (const PuzzleFileError &) {
            if (!lock.owns_lock())
                lock.lock();
            fileError = std::current_exception();
            abandoned = true;
        }
        --running;
        finished.notify_one();
        handedOver.notify_all();
    };

    // Where memory or the system's limits leave room for fewer threads, the search goes on with
    // those that started, or on the calling thread alone.
    std::vector<std::thread> threads;
    try {
        threads.reserve(jobs);
        for (unsigned i = 0; i < jobs; ++i)
            threads.emplace_back(work);
    } catch (const std::system_error &) {
    } catch (const std::bad_alloc &) {
    }
    if (threads.size() < jobs) {
        {
            const std::lock_guard lock(mutex);
            running -= jobs - unsigned(threads.size());
        }
        if (threads.empty()) {
            ++running;
            work();
        }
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
    m_complete = nextToKeep == batches;
    if (fileError)
        std::rethrow_exception(fileError);
    if (outOfMemory)
        throw std::bad_alloc();
}

void PuzzleFinder::forEachPuzzle(const std::function<bool(const FoundPuzzle &)> &visit) const
{
    // The runs hold the earlier triples, in the order they were written, and the lists in memory
    // the later ones; each of them is ordered by falling pours. So the puzzles of one pour count
    // are that count's stretch in each run, run after run, then its stretch in each list in
    // memory. Nothing is allocated: when the search ran out of memory, what it found can still
    // be written.
    const auto morePours = [](const auto &item, std::uint64_t pours) { return item.pours > pours; };
    for (std::uint64_t pours = kMaxFinderPours + 1; pours-- > 0;) {
        std::uint64_t found = 0;
        for (std::int32_t capA = 1; capA <= m_query.maxCapacity; ++capA)
            found += m_counts.count(pours, capA);
        if (found == 0)
            continue;
        for (const std::vector<Stretch> &run : m_runs) {
            const auto stretch = std::lower_bound(run.begin(), run.end(), pours, morePours);
            if (stretch == run.end() || stretch->pours != pours)
                continue;
            if (std::fseek(m_file, long(stretch->offset), SEEK_SET) != 0)
                throw PuzzleFileError(PuzzleFileError::Step::Read, errno);
            for (std::uint64_t left = stretch->count; left > 0;) {
                const std::size_t records =
                    std::size_t(std::min<std::uint64_t>(left, m_buffer.size() / kFileRecord));
                if (std::fread(m_buffer.data(), kFileRecord, records, m_file) != records)
                    throw PuzzleFileError(PuzzleFileError::Step::Read,
                                          std::ferror(m_file) ? errno : EIO);
                left -= records;
                for (std::size_t i = 0; i < records; ++i) {
                    const unsigned char *record = m_buffer.data() + i * kFileRecord;
                    if (!visit({record[0], record[1], record[2], record[3], pours}))
                        return;
                }
            }
        }
        for (const Batch &batch : m_kept) {
            auto puzzle =
                std::lower_bound(batch.puzzles.begin(), batch.puzzles.end(), pours, morePours);
            for (; puzzle != batch.puzzles.end() && puzzle->pours == pours; ++puzzle) {
                if (!visit({batch.capA, batch.capB, puzzle->capC, puzzle->goal, pours}))
                    return;
            }
        }
    }
}
