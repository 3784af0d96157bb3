#pragma once
// Text from the command line made fit for a one-line message.

#include <cstddef>
#include <string>
#include <string_view>

// `text` read as UTF-8 (a byte that starts no character reads as U+FFFD), with every character
// that is not printable shown as \uXXXX: a newline would split the message, an escape sequence
// would drive the terminal. Cut after `limit` characters, with "..." then.
[[nodiscard]] std::string printable(std::string_view text, std::size_t limit);

// An argument in single quotes for a message. Volumes and line numbers are short, so a longer
// text is cut; a file name is shown whole.
[[nodiscard]] std::string quoted(std::string_view argument, std::size_t limit = 40);
[[nodiscard]] std::string quotedPath(std::string_view path);
