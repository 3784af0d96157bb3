#pragma once
// What the map of distances says: its legend, and why the goal can or cannot be reached, one
// sentence or two for both faces and every file the diagram goes into. UTF-8.

#include "DiagramVolumes.h"
#include "DistancePicture.h"
#include "ShortestWays.h"

#include <string>

// The legend and the reason for these volumes (each >= 1, as ReadVolume gives them), whose
// shortest ways reach `reachable` states and `farthest` at the most; `goal` false where the
// goal's text does not read, which the map then leaves out.
[[nodiscard]] DistanceLegend distanceLegend(const DiagramVolumes &volumes, std::uint64_t reachable,
                                            const ShortestWays::Farthest &farthest,
                                            bool goal = true);

// Why the goal can or cannot be reached: above can A; no multiple of the greatest common divisor
// of the capacities, which every pour moves a multiple of; reached only by other pours than the
// fixed runs, with the least pours; or reached, with the least pours and the fixed runs' count.
[[nodiscard]] std::string reachReason(const DiagramVolumes &volumes);

// Why a puzzle cannot be played in a series, a worksheet's list or a learning package: its goal
// cannot be reached (in reachReason's words), or the full can A holds it at the start already.
// Empty for a puzzle to play.
[[nodiscard]] std::string puzzleProblem(const DiagramVolumes &volumes);
