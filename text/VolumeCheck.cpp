#include "VolumeCheck.h"

#include "NumberReading.h"

#include <cstdint>
#include <limits>

namespace {

// Whether `text` is blanks only, as the edits' trimming sees them.
bool isBlank(const std::string &text)
{
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

} // namespace

std::optional<std::string> unreadableVolume(const VolumeTexts &texts)
{
    static const std::array<const char *, 4> names{"Kanne A", "Kanne B", "Kanne C",
                                                   "Zielvolumen"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ParsedInteger read = ParseInteger(texts[i]);
        if (read.complete && read.value >= 1)
            continue;
        const std::string name = names[i];
        const std::string what = isBlank(texts[i]) ? name + ": kein Volumen eingegeben"
                                                   : name + ": „" + texts[i] + "“ ist kein Volumen";
        return what + " (erlaubt: ganze Zahlen von 1 bis " +
               std::to_string(std::numeric_limits<std::int32_t>::max()) + ").";
    }
    return std::nullopt;
}
