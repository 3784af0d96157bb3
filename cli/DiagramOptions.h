#pragma once
// What kannen reads from --image and --size, without Qt: the diagram itself is drawn by a program
// of its own (kannen-render) that only a diagram request starts.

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
    int width = 713; // as in the window
    int height = 685;

    friend bool operator==(const DiagramSize &, const DiagramSize &) = default;
};

// "WxH" (or "Wxh") with whole numbers from 1 to kMaxDiagramSide in plain digits, or nothing.
inline constexpr int kMaxDiagramSide = 8192;
[[nodiscard]] std::optional<DiagramSize> parseDiagramSize(std::string_view text);
