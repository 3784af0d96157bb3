#include "UpDownStep.h"

#include "NumberReading.h"

#include <algorithm>
#include <cassert>

std::int32_t steppedPosition(std::int32_t min, std::int32_t max, std::int32_t position,
                             std::string_view editText, int delta)
{
    assert(delta == 1 || delta == -1);
    std::int32_t from = position;
    const ParsedInteger typed = ParseInteger(editText);
    if (typed.complete)
        from = std::clamp(typed.value, min, max);
    // In 64 bits: a range may reach INT_MAX or INT_MIN, where from + delta leaves 32 bits.
    return std::int32_t(std::clamp<std::int64_t>(std::int64_t(from) + delta, min, max));
}
