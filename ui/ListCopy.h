#pragma once
// The text "Kopieren" takes from a list: the selected line, or the whole list when no line is
// selected, its lines as the list shows them (TABs kept) and each ending in a newline, as kannen
// prints them.

#include <QString>

class QAbstractItemView;

// A whole list is copied up to this many lines: 100 000 lines of up to 40 characters are a
// few megabytes, which every clipboard and editor takes; a list of two billion lines is not
// read in full.
inline constexpr int kMostCopiedLines = 100'000;

// The selected line of `list`, or its first kMostCopiedLines lines; lines the model has not
// read yet are read first.
[[nodiscard]] QString listCopyText(const QAbstractItemView &list);
