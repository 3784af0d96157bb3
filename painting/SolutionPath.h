#pragma once
// The chosen solution as a path across the lattice: a yellow line with a black core from each
// step's point to the next, then on every point a yellow disc with a black rim and the step's
// number, later discs over earlier ones.

#include "Canvas.h"
#include "LatticeGeometry.h"
#include "StepSequence.h"

#include <cstdint>
#include <functional>

// Paths up to this many steps are drawn step by step in full; discs that later discs cover
// wholly are left out, which changes no pixel.
inline constexpr std::uint64_t kFullPathSteps = 2048;
// A longer path (the runs of large volumes pass 4 × 10^9 pours) is drawn as what remains visible
// of it: its last kPathTailSteps steps in full, after kPathSampledPours single pours taken at
// even intervals from the rest, with their true step numbers.
inline constexpr std::uint64_t kPathTailSteps = 1024;
inline constexpr std::uint64_t kPathSampledPours = 1024;

// The marker disc of a path point p covers, in row p.y + dy (-14 <= dy <= 14), the pixels from
// p.x - half to p.x + half; the disc a canvas draws for it is that one, to the pixel.
[[nodiscard]] int markerDiscHalfWidth(int dy);

// Where the disc of a path through `state` stands: the state's lattice point, moved just inside
// the triangle where the lattice has merged (see paintSolutionPath).
[[nodiscard]] Point pathPointOf(const LatticeGeometry &geometry, const CanState &state);

// Draws nothing for no steps or null; each disc stands on its state's lattice point. Expects the
// font name set; sets the size to 12. `between`, if set, is called after the lines and before the
// discs (also without steps), and may change any setting but the font's name.
void paintSolutionPath(Canvas &canvas, const LatticeGeometry &geometry, const StepSequence *steps,
                       const std::function<void()> &between = {});
