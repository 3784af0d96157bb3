#pragma once
// The diagram as every picture of it draws it, the window's, the files', the clipboard's and
// the page's alike: the volumes, the path, its marked step and the layers a mode adds. A new
// layer is a field here, a paint call in paintDiagram and a line where the scene is built.

#include "Canvas.h"
#include "DiagramVolumes.h"
#include "LatticeDiagram.h"
#include "PaintValues.h"
#include "StepSequence.h"

#include <cstdint>
#include <optional>

struct DiagramScene
{
    // What a picture depends on besides its box: two scenes of equal keys paint alike.
    struct Key
    {
        DiagramVolumes volumes;
        std::uint64_t stepsRevision = 0;
        std::optional<std::uint64_t> markedStep;
        // A new number for each change of the rings; 0 while none change.
        std::uint64_t ringsRevision = 0;
        bool map = false;

        friend bool operator==(const Key &, const Key &) = default;
    };

    DiagramVolumes volumes;
    // The path; null for none. It belongs to whoever built the scene and holds until that
    // changes; stepsRevision counts its changes.
    const StepSequence *steps = nullptr;
    std::uint64_t stepsRevision = 0;
    // 0 <= *markedStep < steps->size(): that step's disc ringed in red, over everything.
    std::optional<std::uint64_t> markedStep;
    // The map of distances, under the path's discs.
    DiagramOverlay map;
    // The game's rings, over the path and under the step mark.
    DiagramOverlay rings;
    std::uint64_t ringsRevision = 0;

    [[nodiscard]] Key key() const
    {
        return {volumes, stepsRevision, markedStep, ringsRevision, bool(map)};
    }
};

// Paints the whole scene into a paint box of `box` pixels onto `canvas`, which starts as a new
// canvas.
void paintDiagram(Canvas &canvas, Size box, const DiagramScene &scene);
