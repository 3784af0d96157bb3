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
// A finger reaches at least this many pixels of the screen, however small the diagram is shown.
inline constexpr int kFingerReach = 22;

// The target of the pour a hint names: ringed in orange, wider than the other targets.
inline constexpr Color clHintOrange = rgb(255, 140, 0);
inline constexpr int kHintRingWidth = 4;
// A can holds the goal: the state is ringed twice in green, a wide ring and one around it.
inline constexpr Color clSolvedGreen = rgb(0, 160, 0);
inline constexpr int kSolvedRingWidth = 5;
inline constexpr int kSolvedOuterRingRadius = 31;
inline constexpr int kSolvedOuterRingWidth = 2;

// What the marks show besides the current state and its targets.
struct GameMarkNotes
{
    std::optional<CanState> hinted; // one of the targets, named by a hint
    bool solved = false;            // the current state holds the goal
};

// Rings `current` in fuchsia, or twice in green once `notes.solved`, and every state of
// `targets` in teal, the hinted one in orange. A ring never covers a corner letter: where one
// comes near a letter, the letter is drawn again over it on a white ground. Leaves the brush
// clear and the pen solid.
void paintGameMarks(Canvas &canvas, const LatticeGeometry &geometry, const CanState &current,
                    std::span<const CanState> targets, const GameMarkNotes &notes = {});

// The same as the overlay paintDiagram takes.
[[nodiscard]] DiagramOverlay gameMarks(const CanState &current, std::vector<CanState> targets,
                                       const GameMarkNotes &notes = {});

// The index of the target whose point lies nearest to `click`, if one lies within `reach` pixels
// (kTargetClickRadius, or more where a finger taps a diagram drawn smaller); of two at the same
// distance the first.
[[nodiscard]] std::optional<std::size_t> targetAt(const LatticeGeometry &geometry,
                                                  std::span<const CanState> targets, Point click,
                                                  int reach = kTargetClickRadius);
