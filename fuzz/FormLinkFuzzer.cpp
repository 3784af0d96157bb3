// Reading a link into the form: any fragment reads without a fault, every piece comes back as
// typed text (escapes decoded only where they make UTF-8), and the link written for what was
// read names only signs an address holds and reads back to the same texts and mode.

#include "FormLink.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool isAddressSign(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7F && c != '#' && c != '"' && c != '<' && c != '>' &&
           c != '\\' && c != '^' && c != '`' && c != '{' && c != '|' && c != '}' && c != '[' &&
           c != ']';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view fragment(reinterpret_cast<const char *>(data), size);
    const ReadLink read = readLink(fragment);

    VolumeTexts texts{"8", "5", "3", "4"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (read.texts[i])
            texts[i] = *read.texts[i];
    }
    // The mode as the form takes it: one it knows, or none.
    const std::string_view mode = read.mode == kShortestLinkMode || read.mode == kGameLinkMode
                                      ? std::string_view(read.mode)
                                      : std::string_view();
    const std::string written = writeLink(texts, mode);
    for (const char c : written)
        FUZZ_CHECK(isAddressSign(c), "link " << shown(written) << " holds " << shown({&c, 1}));
    FUZZ_CHECK(!written.starts_with(kSeriesLinkPrefix),
               "link " << shown(written) << " reads as a series");

    const ReadLink again = readLink(written);
    std::string_view pieces = written;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string_view piece = pieces.substr(0, pieces.find(','));
        pieces.remove_prefix(std::min(pieces.size(), piece.size() + 1));
        FUZZ_CHECK(again.texts[i].has_value(), "link " << shown(written) << " lost piece " << i);
        // A text of UTF-8 reads back as it was; one of other bytes (only a fragment given raw
        // holds such) reads back as the escapes it was written with.
        const std::string_view wanted = isUtf8(texts[i]) ? std::string_view(texts[i]) : piece;
        FUZZ_CHECK(*again.texts[i] == wanted, "piece " << i << " " << shown(texts[i])
                                                       << " read back as " << shown(*again.texts[i])
                                                       << " from " << shown(written));
    }
    FUZZ_CHECK(again.mode == mode, "mode " << shown(mode) << " read back as " << shown(again.mode));
    return 0;
}
