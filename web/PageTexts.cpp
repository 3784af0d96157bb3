/*
 * Fills one CommandWords with the page's German button names, key hints and phrases, built anew on
 * each call.
 */
#include "PageTexts.h"

CommandWords pageCommandWords()
{
    // The designators must keep CommandWords' declaration order; one left out compiles and takes
    // its default. Button names carry their own quotation marks, and package also its verb.
    return {.shortestWays = "„Kürzeste Wege“",
            .shortestWaysHint = "Strg+K",
            .distancesHint = "Strg+E",
            .selfPour = "„Selbst umfüllen“",
            .selfPourKey = "Strg+G",
            .undoKey = "Strg+Z",
            .redoKey = "Strg+Umschalt+Z",
            .restartKey = "Alt+N",
            .surface = "die Seite",
            .volumesPlace = "in den Feldern Kanne A, B, C und Zielvolumen",
            .finder = "„Rätsel suchen …“",
            .puzzleList = "„Mehrere Rätsel …“",
            .playList = "„Als Reihe spielen“",
            .series = "„Rätselreihe“",
            .seriesNextKey = "N",
            .package = "„Lernpaket speichern“ speichert"};
}
