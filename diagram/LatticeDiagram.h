#pragma once
// The lattice diagram: every distribution of capA as a point of a triangular lattice, the
// overflow regions, the goal lines, captions and the numbered path of a chosen solution.

#include "Canvas.h"
#include "DiagramVolumes.h"
#include "StepSequence.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>

class LatticeGeometry;
class QPainter;

// Marks a mode adds to the picture, painted over the path and under the step mark.
using DiagramOverlay = std::function<void(Canvas &canvas, const LatticeGeometry &geometry)>;

// Paints the whole diagram of a paint box of `box` pixels onto `canvas`, which starts as a new
// canvas: background, lattice, overflow regions, outline, goal lines, letters, captions and,
// for `steps` (may be null or empty), the numbered path.
void PB1Paintwmf(Canvas &canvas, QSize box, const DiagramVolumes &volumes,
                 const StepSequence *steps);

// The same on any active painter, in logical pixels: for vector devices (SVG, PDF). With
// `markedStep` (0 <= *markedStep < steps->size()) that step's disc is ringed in red, last;
// `overlay`, if set, paints before it.
void paintDiagram(QPainter &painter, QSize box, const DiagramVolumes &volumes,
                  const StepSequence *steps, std::optional<std::uint64_t> markedStep = {},
                  const DiagramOverlay &overlay = {});

// The device pixels of a box of `box` logical pixels at `devicePixelRatio` (> 0): each side
// rounded to the nearest pixel, as Qt maps a widget's size onto the screen, and at least 1.
[[nodiscard]] QSize diagramPixels(QSize box, qreal devicePixelRatio);

// The picture of a paint box of `box` logical pixels, composed off screen. The image has
// diagramPixels(box, devicePixelRatio) pixels and carries that ratio, so it stays sharp on a
// high-density screen. `markedStep` and `overlay` as for paintDiagram.
[[nodiscard]] QImage renderDiagram(QSize box, const DiagramVolumes &volumes,
                                   const StepSequence *steps, qreal devicePixelRatio = 1.0,
                                   std::optional<std::uint64_t> markedStep = {},
                                   const DiagramOverlay &overlay = {});
