#pragma once
// Which edit holds no volume, said in German: the game offers no pour and the list's tooltip
// says why while one of the four texts does not read as a volume of its own. UTF-8.

#include <array>
#include <optional>
#include <string>

// The four edits' texts: capacities of A, B and C, then the goal volume.
using VolumeTexts = std::array<std::string, 4>;

// The first text that ReadVolume does not take at its own value (it would count as 1), named
// and with the range of volumes; nothing when all four read.
[[nodiscard]] std::optional<std::string> unreadableVolume(const VolumeTexts &texts);
