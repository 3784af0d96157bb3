#pragma once
// One step of an up-down bound to an edit: from the edit's number held within the range, or from
// the last position when the edit holds no number; never below min or above max, no wrapping.

#include <cstdint>
#include <string_view>

// `delta` is +1 or -1; min <= position <= max.
[[nodiscard]] std::int32_t steppedPosition(std::int32_t min, std::int32_t max,
                                           std::int32_t position, std::string_view editText,
                                           int delta);
