#pragma once
// German names and descriptions of the window's controls for screen readers; the diagram in
// words comes from DiagramDescription.h.

#include <QString>

class QWidget;

// Names every control under `form` (found by its object name) and describes those whose name
// alone does not say what they hold. Makes the diagram's paint box a graphic and the list boxes
// lists of the lines they show.
void describeControls(QWidget &form);

// Has a screen reader say `words` from `status`, the box that shows them: its description
// becomes the words, and the status tells of the change each time, also where the words are
// those said before.
void announce(QWidget &status, const QString &words);
