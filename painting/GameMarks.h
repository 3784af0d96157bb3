#pragma once
// The marks of the pouring game over the diagram: the state the player stands in, ringed, and
// the states one pour away, each ringed as a target to click. Fuchsia and teal appear nowhere
// else in the diagram.

#include "CanState.h"
#include "Canvas.h"
#include "LatticeDiagram.h"
#include "LatticeGeometry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

inline constexpr Color clFuchsia = rgb(255, 0, 255);
inline constexpr Color clTeal = rgb(0, 128, 128);

// Ring radii in pixels, from the point to the middle of the ring's line, and the lines' widths:
// both rings run clear of a path disc's rim, 14 pixels from the point, and of the red ring of a
// step chosen in the step list, 18 to 20 pixels out.
inline constexpr int kTargetRingRadius = 16;
inline constexpr int kTargetRingWidth = 2;
inline constexpr int kCurrentRingRadius = 23;
inline constexpr int kCurrentRingWidth = 3;
// A click chooses the nearest target within this many pixels of its point.
inline constexpr int kTargetClickRadius = 20;

// Rings `current` in fuchsia and every state of `targets` in teal. Leaves the brush clear and the
// pen solid, kCurrentRingWidth wide.
void paintGameMarks(Canvas &canvas, const LatticeGeometry &geometry, const CanState &current,
                    std::span<const CanState> targets);

// The same as the overlay paintDiagram takes.
[[nodiscard]] DiagramOverlay gameMarks(const CanState &current, std::vector<CanState> targets);

// The index of the target whose point lies nearest to `click`, if one lies within
// kTargetClickRadius; of two at the same distance the first.
[[nodiscard]] std::optional<std::size_t> targetAt(const LatticeGeometry &geometry,
                                                  std::span<const CanState> targets, Point click);
