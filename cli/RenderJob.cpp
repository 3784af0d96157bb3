/*
 * Turns a drawing job into a flat list of strings and back. Both directions rely on the same
 * positions and the same words, so a change to one needs the matching change to the other. A list
 * of puzzles takes three arguments and a single diagram or worksheet takes twelve; the reader
 * tells them apart by count and first word, and returns nothing for a list that fits neither.
 */
#include "RenderJob.h"

#include <charconv>

namespace {

// The lists a line is picked from, and no picked line, by their argument.
const char *const kNoPick = "none";
const char *const kFixedRuns = "fixed";
const char *const kShortest = "shortest";
const char *const kDiagram = "diagram";
const char *const kWorksheet = "worksheet";
const char *const kWorksheets = "worksheets";

template<typename T> std::optional<T> number(const std::string &text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit: "12x" yields 12 with `end` at the
    // x, so the second test refuses it. Empty text and numbers too large for T set `error`.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> renderArguments(const RenderJob &job)
{
    if (job.kind == RenderJob::Kind::Worksheets)
        return {kWorksheets, job.puzzles, job.path};
    // Without a pick, a default state fills the three target places, so the list keeps its twelve
    // entries and the path stays last.
    const CanState target = job.picked ? job.picked->target : CanState{};
    const char *list = !job.picked                                  ? kNoPick
                       : job.picked->list == ListKind::ShortestWays ? kShortest
                                                                    : kFixedRuns;
    return {job.kind == RenderJob::Kind::Worksheet ? kWorksheet : kDiagram,
            std::to_string(job.capA),
            std::to_string(job.capB),
            std::to_string(job.capC),
            std::to_string(job.goal),
            std::to_string(job.size.width),
            std::to_string(job.size.height),
            list,
            std::to_string(target.A),
            std::to_string(target.B),
            std::to_string(target.C),
            job.path};
}

std::optional<RenderJob> readRenderArguments(const std::vector<std::string> &arguments)
{
    // The count is tested before the first argument is touched, so an empty list is refused
    // further down without being indexed.
    if (arguments.size() == 3 && arguments[0] == kWorksheets) {
        RenderJob job;
        job.kind = RenderJob::Kind::Worksheets;
        job.puzzles = arguments[1];
        job.path = arguments[2];
        return job;
    }
    if (arguments.size() != 12)
        return std::nullopt;
    RenderJob job;
    if (arguments[0] == kWorksheet)
        job.kind = RenderJob::Kind::Worksheet;
    else if (arguments[0] != kDiagram)
        return std::nullopt;
    // Then capA, capB, capC, goal, width, height, the list, A, B, C and the path.
    std::int32_t values[11] = {};
    // values[i] belongs to arguments[i], which leaves values[0] and values[7] unused; 7 is the
    // word for the list, not a number. With "diagram", "8", "5", "3", "4", "640", "480" in front,
    // capA becomes 8, goal 4 and the width 640.
    for (std::size_t i = 1; i < 11; ++i) {
        if (i == 7)
            continue;
        const std::optional<std::int32_t> value = number<std::int32_t>(arguments[i]);
        if (!value || *value < 0)
            return std::nullopt;
        values[i] = *value;
    }
    job.capA = values[1];
    job.capB = values[2];
    job.capC = values[3];
    job.goal = values[4];
    job.size = {values[5], values[6]};
    // The loop lets zero through because a can in the target may be empty; volumes, goal and sides
    // must be at least 1.
    if (job.capA < 1 || job.capB < 1 || job.capC < 1 || job.goal < 1 || job.size.width < 1 ||
        job.size.height < 1 || job.size.width > kMaxDiagramSide ||
        job.size.height > kMaxDiagramSide)
        return std::nullopt;
    // These three must be valid numbers even when the list word is "none", although the target is
    // then dropped.
    const CanState target{values[8], values[9], values[10]};
    if (arguments[7] == kFixedRuns)
        job.picked = RenderJob::Picked{target, ListKind::FixedRuns};
    else if (arguments[7] == kShortest)
        job.picked = RenderJob::Picked{target, ListKind::ShortestWays};
    else if (arguments[7] != kNoPick)
        return std::nullopt;
    job.path = arguments[11];
    return job;
}
