/*
 * Builds the guide and the about text by putting command words into fixed German text. fillGuide
 * walks the template once, copying plain characters and replacing two kinds of marks: names in
 * braces and spans with a touch wording. What it puts in goes straight to the output and is not
 * scanned again, so a mark inside a command word or inside a span's chosen wording stays as
 * written.
 */
#include "ProgramTexts.h"

#include "GuideText.h"

#include <utility>

namespace {

constexpr std::string_view kTouchOpen = "<span data-touch=\"";
constexpr std::string_view kTouchMiddle = "\">";
constexpr std::string_view kTouchClose = "</span>";

// The face's word that `{name}` stands for; a name it does not know stays as it is written.
std::string wordOf(const CommandWords &words, std::string_view name)
{
    // The pairs point into `words`, so no word is copied until one matches. Names are compared
    // exactly, case included, and a new text in CommandWords needs a row here before a template
    // can name it.
    const std::pair<std::string_view, const std::string *> known[] = {
        {"shortestWays", &words.shortestWays},
        {"shortestWaysHint", &words.shortestWaysHint},
        {"distancesHint", &words.distancesHint},
        {"selfPour", &words.selfPour},
        {"selfPourKey", &words.selfPourKey},
        {"undoKey", &words.undoKey},
        {"redoKey", &words.redoKey},
        {"restartKey", &words.restartKey},
        {"surface", &words.surface},
        {"volumesPlace", &words.volumesPlace},
        {"finder", &words.finder},
        {"puzzleList", &words.puzzleList},
        {"playList", &words.playList},
        {"series", &words.series},
        {"seriesNextKey", &words.seriesNextKey},
        {"package", &words.package},
    };
    for (const auto &[key, word] : known)
        if (key == name)
            return *word;
    // The caller has cut the braces off, so they are put back here.
    return "{" + std::string(name) + "}";
}

} // namespace

std::string fillGuide(std::string_view html, const CommandWords &words)
{
    std::string filled;
    std::size_t at = 0;
    while (at < html.size()) {
        if (html[at] == '{') {
            const std::size_t close = html.find('}', at + 1);
            if (close != std::string_view::npos) {
                filled += wordOf(words, html.substr(at + 1, close - at - 1));
                at = close + 1;
                continue;
            }
        } else if (html.substr(at, kTouchOpen.size()) == kTouchOpen) {
            // A finger taps where a mouse clicks.
            const std::size_t touchAt = at + kTouchOpen.size();
            // The finger's wording ends at the first "\">" and the mouse's at the first "</span>",
            // so the mouse's wording cannot hold a span of its own.
            const std::size_t middle = html.find(kTouchMiddle, touchAt);
            if (middle != std::string_view::npos) {
                const std::size_t pointerAt = middle + kTouchMiddle.size();
                const std::size_t close = html.find(kTouchClose, pointerAt);
                // `at` moves only once all three parts are found; otherwise the '<' is copied like
                // plain text and the scan goes on one byte later.
                if (close != std::string_view::npos) {
                    filled += words.touch ? html.substr(touchAt, middle - touchAt)
                                          : html.substr(pointerAt, close - pointerAt);
                    at = close + kTouchClose.size();
                    continue;
                }
            }
        }
        // Plain characters and marks without an end arrive here. Copying single bytes keeps UTF-8
        // whole, since the marks are ASCII and cannot match inside a longer character.
        filled += html[at++];
    }
    return filled;
}

std::string guideHtml(const CommandWords &words)
{
    return fillGuide(guideTemplate(), words);
}

std::string aboutText(const CommandWords &words, const std::string &version,
                      const std::string &libraries)
{
    std::string text =
        "Kannenspiel " + version +
        "\n\n"
        "Löst das Umfüllrätsel mit drei Kannen: Es listet die Verteilungen mit dem "
        "Zielvolumen, die die zwei festen Umfüllfolgen erreichen, unter " +
        words.shortestWays +
        " jede erreichbare mit ihrem kürzesten Weg, und zeigt eine gewählte Lösung "
        "Schritt für Schritt als Weg durch ein Dreiecksgitter aller Verteilungen.\n\n" +
        words.selfPour +
        ": Gieße selbst, mit einem Klick auf einen Kreis im "
        "Diagramm oder mit zwei Buchstaben, erst die Kanne, aus der du gießt, dann die, "
        "in die du gießt: A B gießt A in B. Tipp: H.\n\n"
        "Lizenz: proprietär, alle Rechte vorbehalten.";
    // The blank comes only with a libraries sentence, so the text never ends in an added one.
    return libraries.empty() ? text : text + ' ' + libraries;
}
