#pragma once

#include <cstdint>

// The four volumes one diagram paint is drawn for, as the edits give them.
struct DiagramVolumes
{
    std::int32_t capA = 1; // each >= 1, as ReadVolume gives them
    std::int32_t capB = 1;
    std::int32_t capC = 1;
    std::int32_t goal = 1;
    // Off where the goal's text does not read: the game then draws no goal lines.
    bool goalLines = true;

    friend bool operator==(const DiagramVolumes &, const DiagramVolumes &) = default;
};
