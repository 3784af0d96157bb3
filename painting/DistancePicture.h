#pragma once
// The map of distances on the lattice: every distribution reachable from the start marked in
// the colour of its least number of pours over all six pours, with the number where it fits;
// those the fixed runs pass as discs, those only other pours reach as squares, those that hold
// the goal ringed in black. Where the lattice's points lie closer than a mark, each pixel of the
// border (where every reachable state lies) shows the least pours of the states under it. A
// legend and the reason why the goal can or cannot be reached take the corners above the lattice.

#include "Canvas.h"
#include "DistanceMap.h"
#include "LatticeGeometry.h"

#include <cstdint>
#include <string>

// The legend's texts, made where the program's texts are made.
struct DistanceLegend
{
    std::string title;     // what the map is
    std::string reachable; // how many distributions can be reached
    std::string farthest;  // the farthest one and its pours
    std::string onRuns;    // the discs
    std::string offRuns;   // the squares
    std::string goal;      // the black rings
    std::string perPixel;  // what a pixel's colour stands for, where points are smaller
    std::string reason;    // why the goal can or cannot be reached
};

// Whether the lattice's points lie too close for a mark each, so the map shows pixels.
[[nodiscard]] bool distancesByPixel(const LatticeGeometry &geometry);

// The colour of `pours` on the scale from 0 (blue) to `most` (red); black text reads on each.
[[nodiscard]] Color distanceColor(std::uint64_t pours, std::uint64_t most);

// The marks, painted over the lattice and under the path, on the scale up to `most` (the
// farthest state's pours). `goal` >= 1, or 0 for no goal (a goal that does not read).
// `runsApply`: the fixed runs are defined (can A the largest); where they are not, every
// reachable state is marked as reached by other pours.
void paintDistanceMarks(Canvas &canvas, const LatticeGeometry &geometry, const DistanceMap &map,
                        std::uint64_t most, std::int32_t goal, bool runsApply);

// The legend in the top left corner, the reason in the top right, each wrapped to its corner.
void paintDistanceLegend(Canvas &canvas, const LatticeGeometry &geometry, std::uint64_t most,
                         const DistanceLegend &legend);
