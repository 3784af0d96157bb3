// Reading a target back from a solution line: any text against the piece-by-piece reading the
// steps handler does, every line solutionLine writes back to its own state, and the step lines
// of an arbitrary line for small capacities against the two literal pouring runs.

#include "FuzzCheck.h"
#include "ListLines.h"
#include "LiteralReference.h"
#include "NumberReading.h"
#include "SolutionSteps.h"
#include "StateOutput.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The reading as the steps handler describes it, with 1-based positions: p is the position of
// the separator, 0 without one; the number is the first p - 1 characters (none when p <= 1),
// and the first p characters are removed.
std::optional<CanState> expectedTarget(std::string_view line)
{
    if (line.empty() || line[0] != '(')
        return std::nullopt;
    std::string rest(line.substr(1));
    auto piece = [&rest](char separator, bool remove) {
        const std::size_t found = rest.find(separator);
        const std::size_t p = found == std::string::npos ? 0 : found + 1;
        const std::string number = p <= 1 ? std::string() : rest.substr(0, p - 1);
        if (remove)
            rest.erase(0, p);
        return ParseInteger(number).value;
    };
    const std::int32_t A = piece(',', true);
    const std::int32_t B = piece(',', true);
    const std::int32_t C = piece('\t', false);
    return CanState{A, B, C};
}

void checkReading(std::string_view line)
{
    const std::optional<CanState> target = readSolutionTarget(line);
    const std::optional<CanState> expected = expectedTarget(line);
    FUZZ_CHECK(target.has_value() == expected.has_value(), "line " << shown(line));
    if (target)
        FUZZ_CHECK(*target == *expected,
                   "line " << shown(line) << ": read " << *target << ", expected " << *expected);
}

// Every line reads back to its state as far as the pieces allow: the last number is read up to
// the ")", where the reading stops and drops the sign, so a negative C (which no search writes)
// comes back without its sign.
void checkRoundTrip(const CanState &state, std::uint64_t pours)
{
    const std::string line = solutionLine({state, pours});
    const std::optional<CanState> target = readSolutionTarget(line);
    FUZZ_CHECK(target && *target == *expectedTarget(line), "line " << shown(line));
    if (state.C >= 0)
        FUZZ_CHECK(*target == state, "line " << shown(line) << " of " << state);
}

// Small capacities keep the literal runs short; the target may be anything the line says.
void checkSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC, std::string_view line)
{
    // A line that names no target leaves the step list as it is.
    const std::optional<CanState> target = readSolutionTarget(line);
    if (!target)
        return;
    const std::unique_ptr<StepSequence> steps = solutionSteps(capA, capB, capC, *target);
    const StepList expected = literalSolutionSteps(capA, capB, capC, *target);
    FUZZ_CHECK(steps->size() == expected.size(),
               "capacities " << capA << ',' << capB << ',' << capC << ", line " << shown(line)
                             << ": " << steps->size() << " steps, expected " << expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        FUZZ_CHECK(stepLine(steps->state(i)) == expected[i],
                   "capacities " << capA << ',' << capB << ',' << capC << ", line " << shown(line)
                                 << ": step " << i);
        FUZZ_CHECK(steps->state(i) == readStepLine(expected[i]), "step " << i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkReading(std::string_view(reinterpret_cast<const char *>(data), size));

    FuzzInput input(data, size);
    const CanState state{input.take<std::int32_t>(), input.take<std::int32_t>(),
                         input.take<std::int32_t>()};
    checkRoundTrip(state, input.take<std::uint64_t>());

    FuzzInput capacities(data, size);
    const std::int32_t capA = 1 + capacities.take<std::uint8_t>() % 24;
    const std::int32_t capB = 1 + capacities.take<std::uint8_t>() % 24;
    const std::int32_t capC = 1 + capacities.take<std::uint8_t>() % 24;
    checkSteps(capA, capB, capC, capacities.rest());
    return 0;
}
