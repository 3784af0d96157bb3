#pragma once
// German names and descriptions of the window's controls for screen readers, and a spoken
// summary of the diagram.

#include "DiagramVolumes.h"
#include "StepSequence.h"

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

// Names every control under `form` (found by its object name) and describes those whose name
// alone does not say what they hold. Makes the diagram's paint box a graphic.
void describeControls(QWidget &form);

// What the diagram shows: the volumes, and with `steps` (may be null) the path's length and
// end, and the marked step. 0 <= *markedStep < steps->size().
[[nodiscard]] QString diagramDescription(const DiagramVolumes &volumes, const StepSequence *steps,
                                         std::optional<std::uint64_t> markedStep);
