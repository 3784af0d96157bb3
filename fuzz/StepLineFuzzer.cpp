// Reading a state back from a step line: any text against the reading the path drawing does,
// and every line stepLine writes back to its own state.

#include "FuzzCheck.h"
#include "ListLines.h"
#include "NumberReading.h"
#include "StateOutput.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Drop the first character; A is the text up to the next TAB (empty without one) and the text
// up to and including that TAB goes; B likewise; C is what is left.
CanState expectedState(std::string_view line)
{
    std::string rest(line.substr(line.empty() ? 0 : 1));
    auto piece = [&rest] {
        const std::size_t tab = rest.find('\t');
        if (tab == std::string::npos)
            return ParseInteger("").value;
        const std::int32_t value = ParseInteger(rest.substr(0, tab)).value;
        rest.erase(0, tab + 1);
        return value;
    };
    const std::int32_t A = piece();
    const std::int32_t B = piece();
    return {A, B, ParseInteger(rest).value};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const CanState read = readStepLine(text);
    const CanState expected = expectedState(text);
    FUZZ_CHECK(read == expected,
               "line " << shown(text) << ": read " << read << ", expected " << expected);

    FuzzInput input(data, size);
    const CanState state{input.take<std::int32_t>(), input.take<std::int32_t>(),
                         input.take<std::int32_t>()};
    const std::string line = stepLine(state);
    FUZZ_CHECK(readStepLine(line) == state, "line " << shown(line) << " of " << state);
    return 0;
}
