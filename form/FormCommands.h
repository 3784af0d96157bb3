#pragma once
// The commands a face offers (its menu entries and buttons) and the state the form gives each:
// whether it acts now, and for a switch whether it is on. A face applies them in a table of its
// own controls and decides none of them itself.

enum class Command
{
    ShortestWays,    // "Kürzeste Wege": the list's kind, kept while the game runs
    DistanceMap,     // "Entfernungen"
    Game,            // "Selbst umfüllen"
    Series,          // "Rätselreihe", on while a series is played
    SeriesNext,      // "Nächstes Rätsel"
    SeriesStartOver, // "Reihe neu beginnen"
    Undo,
    Redo,
    Restart,    // "Neu beginnen"
    Hint,       // "Tipp"
    Edits,      // the four volumes' edits and their up-downs
    Worksheets, // printing a worksheet and the puzzle list, whose keys hold the answers
    PuzzleList, // the puzzle list's worksheet, its series and its package, while it reads
};

struct CommandState
{
    bool enabled = false;
    bool checked = false; // only for the switches: the modes and the series

    friend bool operator==(const CommandState &, const CommandState &) = default;
};
