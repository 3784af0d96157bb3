/*
 * Turns the text of a path or a size into a checked value by string work alone; no file is
 * touched, and text that does not fit gives nothing rather than a default.
 */
#include "DiagramOptions.h"

#include <cctype>
#include <charconv>
#include <string>

std::optional<DiagramFormat> diagramFormatOf(std::string_view path)
{
    // The suffix is what follows the last dot of the file name (".png" has one too).
    const std::size_t slash = path.rfind('/');
    // Without the folders, a dot in one of them cannot count: "a.png/b" has no format.
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    std::string suffix(name.substr(dot + 1));
    for (char &c : suffix)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (suffix == "png")
        return DiagramFormat::Png;
    if (suffix == "svg")
        return DiagramFormat::Svg;
    if (suffix == "pdf")
        return DiagramFormat::Pdf;
    return std::nullopt;
}

namespace {

// One to five plain digits, from 1 to kMaxDiagramSide.
std::optional<int> side(std::string_view digits)
{
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is no digit, so "12a" fails on `end`; it does
    // read a minus sign, and "-5" fails on the lower bound.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 1 ||
        value > kMaxDiagramSide)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<DiagramSize> parseDiagramSize(std::string_view text)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = side(text.substr(0, x));
    // A second x stays in this part: "8x9x7" hands "9x7" to side(), which refuses it.
    const std::optional<int> height = side(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return DiagramSize{*width, *height};
}
