#pragma once
// The guide as it is kept in text/guide/anleitung.html, its lines joined, built into the program.

#include <string_view>

// The guide's HTML with its marks: {name} for a word of `CommandWords`, and
// <span data-touch="finger">mouse</span> for the words that differ by touch.
[[nodiscard]] std::string_view guideTemplate();
