#pragma once
// The lattice diagram: every distribution of capA as a point of a triangular lattice, the
// overflow regions, the goal lines, captions and the numbered path of a chosen solution.

#include "StepLines.h"

#include <QImage>
#include <QSize>

#include <cstdint>

struct DiagramVolumes
{
    std::int32_t capA = 1; // each >= 1, as ReadVolume gives them
    std::int32_t capB = 1;
    std::int32_t capC = 1;
    std::int32_t goal = 1;
};

// The picture of a paint box of `box` logical pixels. `steps` (may be null or empty) are the
// lines of the step list; their path is drawn. The image has box × devicePixelRatio pixels and
// carries that ratio, so it stays sharp on a high-density screen.
[[nodiscard]] QImage renderDiagram(QSize box, const DiagramVolumes &volumes, const StepLines *steps,
                                   qreal devicePixelRatio = 1.0);
