#pragma once
// The form as an address's fragment: the four edits' texts as typed, then a mode, separated by
// commas ("8,5,3,4", "8,5,3,4a,spiel"). A sign that would end or split the fragment, or that an
// address cannot hold, is percent-encoded (UTF-8), so that reading a link gives back the texts
// exactly. UTF-8.

#include "VolumeCheck.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The modes a link names; none for the fixed runs.
inline constexpr std::string_view kShortestLinkMode = "kurz";
inline constexpr std::string_view kGameLinkMode = "spiel";
// A series of puzzles: this, then its puzzles as a worksheet's list with commas, "reihe:8,5,3,4;
// 9,7,4,2"; an address bar may have escaped its colon ("reihe%3A"). A link of the edits' texts
// never begins with either: a first text that would is escaped further ("%72eihe%3A8").
inline constexpr std::string_view kSeriesLinkPrefix = "reihe:";

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
[[nodiscard]] bool isUtf8(std::string_view text);

// The fragment for `texts` and `mode` (empty for none), without the '#'.
[[nodiscard]] std::string writeLink(const VolumeTexts &texts, std::string_view mode);

struct ReadLink
{
    // The texts the fragment names, in order; a missing piece is nothing (the edit keeps its
    // text), an empty one an empty text.
    std::array<std::optional<std::string>, 4> texts;
    std::string mode; // the fifth piece, empty without one
};

// The puzzles of a series link (after kSeriesLinkPrefix, or the prefix with its colon escaped),
// escapes decoded (blanks, ';' and ','), as PuzzleSeries::read takes them; none for a fragment of
// the edits. A leading '#' is dropped.
[[nodiscard]] std::optional<std::string> seriesLinkText(std::string_view fragment);

// Reads a fragment as writeLink writes it, and as an address bar may have escaped it; a leading
// '#' is dropped. A piece whose escapes do not decode to UTF-8 is taken as it stands. Pieces
// after the fifth are ignored.
[[nodiscard]] ReadLink readLink(std::string_view fragment);
