#include "FormLink.h"

#include "NumberReading.h"

#include <cstdint>

namespace {

// What a fragment holds as it is: letters, digits and the signs an address allows there, but
// the comma that parts the pieces and the percent sign of an escape.
bool isPlain(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // No colon: a fragment that begins with "reihe:" is a series (kSeriesLinkPrefix).
    static constexpr std::string_view kAllowed = "-._~!$&'()*+;=@/?";
    return kAllowed.find(char(c)) != std::string_view::npos;
}

} // namespace

bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}

namespace {

// The series prefix with its colon escaped, as an address bar or a mail program may pass it on.
constexpr std::string_view kEscapedSeriesPrefix = "reihe%3A";

bool startsWithEscapedSeriesPrefix(std::string_view text)
{
    if (text.size() < kEscapedSeriesPrefix.size())
        return false;
    // The escape's hex digits in either case.
    for (std::size_t i = 0; i < kEscapedSeriesPrefix.size(); ++i) {
        const char c = text[i];
        const char upper = c >= 'a' && c <= 'z' && i >= 6 ? char(c - 'a' + 'A') : c;
        if (upper != kEscapedSeriesPrefix[i])
            return false;
    }
    return true;
}

std::string decodePiece(std::string_view piece)
{
    std::string decoded;
    decoded.reserve(piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] == '%' && i + 2 < piece.size() && hexDigitValue(piece[i + 1]) >= 0 &&
            hexDigitValue(piece[i + 2]) >= 0) {
            decoded += char(hexDigitValue(piece[i + 1]) * 16 + hexDigitValue(piece[i + 2]));
            i += 2;
        } else {
            decoded += piece[i];
        }
    }
    return isUtf8(decoded) ? decoded : std::string(piece);
}

} // namespace

std::string writeLink(const VolumeTexts &texts, std::string_view mode)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string fragment;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            fragment += ',';
        // A first text that begins as a series link does ("reihe:", written "reihe%3A") has
        // its first letter escaped too, so that its link reads as the edits' again.
        const bool first = i == 0 && texts[i].starts_with(kSeriesLinkPrefix);
        for (std::size_t k = 0; k < texts[i].size(); ++k) {
            const char c = texts[i][k];
            const auto byte = static_cast<unsigned char>(c);
            if (isPlain(byte) && !(first && k == 0)) {
                fragment += c;
            } else {
                fragment += '%';
                fragment += kHex[byte >> 4];
                fragment += kHex[byte & 0xF];
            }
        }
    }
    if (!mode.empty()) {
        fragment += ',';
        fragment += mode;
    }
    return fragment;
}

std::optional<std::string> seriesLinkText(std::string_view fragment)
{
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    if (fragment.starts_with(kSeriesLinkPrefix))
        return decodePiece(fragment.substr(kSeriesLinkPrefix.size()));
    if (startsWithEscapedSeriesPrefix(fragment))
        return decodePiece(fragment.substr(kEscapedSeriesPrefix.size()));
    return std::nullopt;
}

ReadLink readLink(std::string_view fragment)
{
    ReadLink link;
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    if (fragment.empty())
        return link;
    for (std::size_t piece = 0; piece <= link.texts.size(); ++piece) {
        const std::size_t comma = fragment.find(',');
        const std::string_view text = fragment.substr(0, comma);
        if (piece < link.texts.size())
            link.texts[piece] = decodePiece(text);
        else
            link.mode = decodePiece(text);
        if (comma == std::string_view::npos)
            break;
        fragment.remove_prefix(comma + 1);
    }
    return link;
}
