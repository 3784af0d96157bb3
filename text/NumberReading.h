#pragma once
// Reading volumes and list pieces from text. Pure functions, no Qt, so the window, the
// command-line companion and the line readers share them and they can be tested and fuzzed alone.

#include <cstdint>
#include <optional>
#include <string_view>

struct ParsedInteger
{
    std::int32_t value = 0;
    bool complete = false; // true only when the whole text is one integer in an accepted form
};

// Reads a signed 32-bit integer from the start of `text`: leading blanks, then an optional sign
// and decimal digits, or "$", "x", "X", "0x", "0X" and hexadecimal digits. When the reading
// stops early, `value` is what was read so far and `complete` is false.
[[nodiscard]] ParsedInteger ParseInteger(std::string_view text);

// The value of a hexadecimal digit ("0" to "9", "A" to "F", "a" to "f"), -1 for any other sign.
[[nodiscard]] int hexDigitValue(char c);

// The volume an edit holding `text` stands for: its value when that is a complete integer of at
// least 1, otherwise 1. Never less than 1.
[[nodiscard]] std::int32_t ReadVolume(std::string_view text);

// A range of pour counts, "N", "VON-BIS" or "VON-" (VON and more: `most` is the largest
// uint64), whole numbers from 0 with VON <= BIS, each in a form ParseInteger takes; nothing for
// any other text.
struct PourRange
{
    std::uint64_t fewest = 0;
    std::uint64_t most = 0;
};
[[nodiscard]] std::optional<PourRange> readPourRange(std::string_view text);

// Cuts `rest` at the first `separator`: returns the text before it and drops that text with the
// separator; without a separator the piece is empty and nothing is dropped. The one way the
// list lines are cut into the pieces ParseInteger reads.
[[nodiscard]] std::string_view takePiece(std::string_view &rest, char separator);
