/*
 * Goes through the four volume texts in order and reports the first that is not a whole number of
 * at least 1, worded for the user; nullopt means that all four passed.
 */
#include "VolumeCheck.h"

#include "NumberReading.h"

#include <cstdint>
#include <limits>

std::optional<QString> unreadableVolume(const VolumeTexts &texts)
{
    // The names are matched to the texts by index, so both must keep this order.
    static const std::array<QString, 4> names{
        QStringLiteral("Kanne A"), QStringLiteral("Kanne B"), QStringLiteral("Kanne C"),
        QStringLiteral("Zielvolumen")};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string text = texts[i].toStdString();
        const ParsedInteger read = ParseInteger(text);
        if (read.complete && read.value >= 1)
            continue;
        // Trimming only picks the wording: blanks alone count as nothing entered, while any other
        // text is quoted as typed.
        const QString what = texts[i].trimmed().isEmpty()
                                 ? QStringLiteral("%1: kein Volumen eingegeben").arg(names[i])
                                 : QStringLiteral("%1: „%2“ ist kein Volumen").arg(names[i], texts[i]);
        return QStringLiteral("%1 (erlaubt: ganze Zahlen von 1 bis %2).")
            .arg(what)
            .arg(std::numeric_limits<std::int32_t>::max());
    }
    return std::nullopt;
}
