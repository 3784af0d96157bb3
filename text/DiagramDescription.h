#pragma once
// The diagram in words, for screen readers: the window's paint box and the page's canvas say the
// same. UTF-8.

#include "DiagramVolumes.h"
#include "StepSequence.h"

#include <cstdint>
#include <optional>
#include <string>

// What the diagram shows: the volumes, and with `steps` (may be null) the path's length and
// end, and the marked step. 0 <= *markedStep < steps->size().
[[nodiscard]] std::string diagramDescription(const DiagramVolumes &volumes,
                                             const StepSequence *steps,
                                             std::optional<std::uint64_t> markedStep);
