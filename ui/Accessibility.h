#pragma once
// German names and descriptions of the window's controls for screen readers; the diagram in
// words comes from DiagramDescription.h.

#include <QString>

class QWidget;

// Names every control under `form` (found by its object name) and describes those whose name
// alone does not say what they hold. Makes the diagram's paint box a graphic.
void describeControls(QWidget &form);
