#pragma once
// The kinds and sizes of diagram files, read from text without Qt: kannen checks --image and
// --size with them, and kannen-render, which alone loads Qt's painting, draws the file.

#include "DiagramBox.h"

#include <optional>
#include <string_view>

enum class DiagramFormat
{
    Png,
    Svg,
    Pdf
};

// The format that the extension of the file name in `path` names (case-insensitive), or nothing.
[[nodiscard]] std::optional<DiagramFormat> diagramFormatOf(std::string_view path);

struct DiagramSize
{
    int width = kWindowDiagramBox.width; // as in the window
    int height = kWindowDiagramBox.height;

    friend bool operator==(const DiagramSize &, const DiagramSize &) = default;
};

// "WxH" (or "Wxh") with whole numbers from 1 to kMaxDiagramSide in plain digits, or nothing.
inline constexpr int kMaxDiagramSide = 8192;
[[nodiscard]] std::optional<DiagramSize> parseDiagramSize(std::string_view text);
