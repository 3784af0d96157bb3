#pragma once
// The lattice diagram: every distribution of capA as a point of a triangular lattice, the
// overflow regions, the goal lines, captions and the numbered path of a chosen solution. What
// a surface calls to show the diagram: paintDiagram onto its canvas.

#include "Canvas.h"
#include "DiagramVolumes.h"
#include "PaintValues.h"
#include "StepSequence.h"

#include <cstdint>
#include <functional>
#include <optional>

class LatticeGeometry;

// Marks a mode adds to the picture: over the path and under the step mark, or as an underlay
// over the lattice and the path's lines and under its discs (so that a line crossing a mark
// passes under it and leaves its number readable).
using DiagramOverlay = std::function<void(Canvas &canvas, const LatticeGeometry &geometry)>;

// Paints the whole diagram of a paint box of `box` pixels onto `canvas`, which starts as a new
// canvas: background, lattice, overflow regions, outline, goal lines, letters, captions and,
// for `steps` (may be null or empty), the numbered path.
void PB1Paintwmf(Canvas &canvas, Size box, const DiagramVolumes &volumes,
                 const StepSequence *steps);

// The same, and what the window adds: `underlay`, if set, under the path's discs; `overlay`, if
// set, over it, then with `markedStep` (0 <= *markedStep < steps->size()) that step's disc ringed
// in red, last. The scene of these, as paintDiagram of a DiagramScene paints it.
void paintDiagram(Canvas &canvas, Size box, const DiagramVolumes &volumes,
                  const StepSequence *steps, std::optional<std::uint64_t> markedStep = {},
                  const DiagramOverlay &overlay = {}, const DiagramOverlay &underlay = {});
