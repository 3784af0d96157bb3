/*
 * Makes text fit for a message by decoding it one character at a time and appending either the
 * character or its escape until the text or the limit runs out. The decoding depends on the
 * thread's locale, so a scope object switches it for the length of the call and puts it back. The
 * quoting functions only add the quotes and choose a limit.
 */
#include "Printable.h"

#include <climits>
#include <cstdio>
#include <cwchar>
#include <locale.h>
#include <wctype.h>

namespace {

// Decoding, encoding and the printable class come from the C library's UTF-8 locale, whatever
// locale the process runs in.
locale_t utf8Locale()
{
    // Made once, at the first call, and kept. newlocale returns null where the system has no such
    // locale, so both users test for that.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return locale;
}

// Switches the calling thread to the UTF-8 locale for its lifetime.
class Utf8Scope
{
public:
    // mbrtowc and wcrtomb take no locale argument and follow the thread's. A null m_previous means
    // that nothing was switched, and the destructor then restores nothing.
    Utf8Scope() : m_previous(utf8Locale() ? uselocale(utf8Locale()) : locale_t(nullptr)) {}
    ~Utf8Scope()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    Utf8Scope(const Utf8Scope &) = delete;
    Utf8Scope &operator=(const Utf8Scope &) = delete;

private:
    locale_t m_previous;
};

bool isPrintable(wchar_t c)
{
    if (utf8Locale())
        return iswprint_l(wint_t(c), utf8Locale()) != 0;
    return c >= 0x20 && c != 0x7f && (c < 0x80 || c > 0x9f);
}

} // namespace

std::string printable(std::string_view text, std::size_t limit)
{
    const Utf8Scope scope;
    std::string shown;
    std::size_t shownLength = 0; // in characters
    std::mbstate_t state{};
    while (!text.empty()) {
        wchar_t c = 0;
        const std::size_t length = std::mbrtowc(&c, text.data(), text.size(), &state);
        std::size_t used = length;
        // The two values mean an invalid sequence and one cut off by the end of the text. Only one
        // byte is skipped, so a character starting at the next byte is still read, and the state
        // is reset because it may hold half a character.
        if (length == std::size_t(-1) || length == std::size_t(-2)) {
            c = L'\uFFFD';
            used = 1;
            state = {};
        } else if (length == 0) {
            // mbrtowc reports 0 for a zero byte; removing 0 bytes would repeat the loop forever.
            used = 1; // a zero byte
        }
        text.remove_prefix(used);

        std::string piece;
        if (isPrintable(c)) {
            char bytes[MB_LEN_MAX];
            std::mbstate_t out{};
            const std::size_t written = std::wcrtomb(bytes, c, &out);
            piece.assign(bytes, written == std::size_t(-1) ? 0 : written);
            ++shownLength;
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
            piece = escape;
            // An escape counts at its full length: with limit 40, a newline after 38 characters
            // makes 44, so the whole escape gives way to the dots, which come on top of the limit.
            shownLength += piece.size();
        }
        if (shownLength > limit) {
            shown += "...";
            break;
        }
        shown += piece;
    }
    return shown;
}

std::string quoted(std::string_view argument, std::size_t limit)
{
    return "'" + printable(argument, limit) + "'";
}

std::string quotedPath(std::string_view path)
{
    return quoted(path, 4096);
}
