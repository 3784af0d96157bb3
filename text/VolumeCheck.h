#pragma once
// Which edit holds no volume, said in German: the game offers no pour and the list's tooltip
// says why while one of the four texts does not read as a volume of its own. UTF-8.

#include <array>
#include <optional>
#include <string>

// The four edits' texts: capacities of A, B and C, then the goal volume.
using VolumeTexts = std::array<std::string, 4>;

// Whether ReadVolume takes `text` at its own value.
[[nodiscard]] bool readsAsVolume(const std::string &text);

// One line for each text that ReadVolume does not take at its own value, named, with what is
// allowed and what is used instead: "Zielvolumen: „4a“ ist kein Volumen (erlaubt: 1 bis
// 2147483647) – gerechnet wird mit 1." A blank at the end, which a number never has, is named as
// such. Empty when all four read.
[[nodiscard]] std::string volumeNotes(const VolumeTexts &texts);

// The first text that ReadVolume does not take at its own value (it would count as 1), named
// and with the range of volumes; nothing when all four read.
[[nodiscard]] std::optional<std::string> unreadableVolume(const VolumeTexts &texts);
