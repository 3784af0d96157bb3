/*
 * Decides whether typed texts read as volumes and words German messages for those that do not.
 * readsAsVolume asks for what ReadVolume asks for, a complete number of at least 1, and both
 * message functions skip the texts that pass; volumeNotes collects a line per failing text, while
 * unreadableVolume stops at the first.
 */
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

// Indexed like VolumeTexts, so the order must stay the same.
const std::array<const char *, 4> kNames{"Kanne A", "Kanne B", "Kanne C", "Zielvolumen"};

const std::string kLargest = std::to_string(std::numeric_limits<std::int32_t>::max());

} // namespace

bool readsAsVolume(const std::string &text)
{
    const ParsedInteger read = ParseInteger(text);
    return read.complete && read.value >= 1;
}

std::string volumeNotes(const VolumeTexts &texts)
{
    std::string notes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string &text = texts[i];
        if (readsAsVolume(text))
            continue;
        std::string what;
        if (isBlank(text)) {
            what = "kein Volumen eingegeben";
        } else {
            const std::size_t end = text.find_last_not_of(' ');
            // isBlank has ruled out a text of blanks only, so `end` is a real position. For "4 "
            // it is 0 and "4" reads, so the blank is named as the cause; "4a " gets the general
            // wording.
            const bool blankAtEnd = end + 1 < text.size() && readsAsVolume(text.substr(0, end + 1));
            what = "„" + text + "“ " +
                   (blankAtEnd ? std::string("hat ein Leerzeichen am Ende") : "ist kein Volumen");
        }
        if (!notes.empty())
            notes += '\n';
        notes += std::string(kNames[i]) + ": " + what + " (erlaubt: 1 bis " + kLargest +
                 ") – gerechnet wird mit 1.";
    }
    return notes;
}

std::optional<std::string> unreadableVolume(const VolumeTexts &texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (readsAsVolume(texts[i]))
            continue;
        const std::string name = kNames[i];
        const std::string what = isBlank(texts[i]) ? name + ": kein Volumen eingegeben"
                                                   : name + ": „" + texts[i] + "“ ist kein Volumen";
        return what + " (erlaubt: ganze Zahlen von 1 bis " +
               std::to_string(std::numeric_limits<std::int32_t>::max()) + ").";
    }
    return std::nullopt;
}
