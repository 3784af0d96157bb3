#pragma once
// What the program says of itself, for the window and the page alike: the guide (Hilfe ›
// Anleitung) and the "Über Kannenspiel" box. UTF-8. The window reaches its modes through the
// menu Ansicht, the page through buttons; `CommandWords` holds the words that differ.

#include <string>
#include <string_view>

struct CommandWords
{
    std::string shortestWays;     // where the mode is: "Ansicht › Kürzeste Wege"
    std::string shortestWaysHint; // beside its name in the guide: "Ansicht, Strg+K"
    std::string distancesHint;    // beside the map's name in the guide: "Ansicht, Strg+E"
    std::string selfPour;         // where the game is: "Ansicht › Selbst umfüllen"
    std::string selfPourKey;      // "Strg+G"
    std::string undoKey;          // "Strg+Z"
    std::string redoKey;          // "Strg+Umschalt+Z"
    std::string restartKey;       // "Strg+N"
    std::string surface;          // what becomes the game: "das Fenster"
    std::string volumesPlace;     // where the volumes are typed: "oben rechts"
    std::string finder;           // "Datei › Rätsel suchen …"
    std::string puzzleList;       // "Datei › Arbeitsblatt mit mehreren Rätseln …"
    std::string playList;      // its command that plays the list: "„Als Rätselreihe spielen“"
    std::string series;        // "Ansicht › Rätselreihe"
    std::string seriesNextKey; // "N"
    std::string package;       // what saves a learning package, and where
    bool touch = false;        // pointed at with a finger: the guide speaks of tapping
};

inline constexpr const char *kAboutBoxTitle = "Über Kannenspiel";

// The guide: the puzzle, what the diagram shows, the two lists, the game and its keys, as HTML
// (the words are put in as they are: give them HTML-escaped).
[[nodiscard]] std::string guideHtml(const CommandWords &words);

// `html` with its marks filled in for `words`: each {name} by the word of that name, each
// <span data-touch="finger">mouse</span> by the one of its two words that fits `words.touch`.
[[nodiscard]] std::string fillGuide(std::string_view html, const CommandWords &words);

// The program's name and `version`, what it does, and its licence, ending with `libraries`
// (a sentence on the libraries it uses, or nothing). Plain text.
[[nodiscard]] std::string aboutText(const CommandWords &words, const std::string &version,
                                    const std::string &libraries);
