/*
 * Paints the diagram in layers, each over the one before: white ground, lattice frame, captions,
 * solution path, then the scene's rings and the step mark. Both public ways in share paintLayers,
 * which slips the underlay in between the path's lines and its discs. A box too small for the
 * triangle ends up plain white.
 */
#include "LatticeDiagram.h"

#include "DiagramCaptions.h"
#include "DiagramScene.h"
#include "LatticeFrame.h"
#include "LatticeGeometry.h"
#include "SolutionPath.h"
#include "StepMark.h"

#include <cassert>

namespace {

void paintLayers(Canvas &canvas, Size box, const DiagramVolumes &volumes, const StepSequence *steps,
                 const DiagramOverlay &underlay)
{
    assert(volumes.capA >= 1 && volumes.capB >= 1 && volumes.capC >= 1 && volumes.goal >= 1);
    canvas.setBrushColor(clWhite);
    canvas.setPenColor(clWhite);
    // Its border lies outside the picture; the fill makes all of it white.
    canvas.Rectangle(-1, -1, box.width + 1, box.height + 1);

    const LatticeGeometry geometry(box, volumes.capA);
    if (!geometry.hasTriangle())
        return;
    paintLatticeFrame(canvas, geometry, volumes);
    paintCaptions(canvas, geometry);
    // Stays empty without an underlay. The lambda refers to locals of this call, so it must not be
    // kept beyond it.
    std::function<void()> betweenLinesAndDiscs;
    if (underlay)
        betweenLinesAndDiscs = [&] { underlay(canvas, geometry); };
    paintSolutionPath(canvas, geometry, steps, betweenLinesAndDiscs);
}

} // namespace

void PB1Paintwmf(Canvas &canvas, Size box, const DiagramVolumes &volumes, const StepSequence *steps)
{
    paintLayers(canvas, box, volumes, steps, {});
}

void paintDiagram(Canvas &canvas, Size box, const DiagramVolumes &volumes,
                  const StepSequence *steps, std::optional<std::uint64_t> markedStep,
                  const DiagramOverlay &overlay, const DiagramOverlay &underlay)
{
    paintDiagram(canvas, box,
                 {.volumes = volumes,
                  .steps = steps,
                  .markedStep = markedStep,
                  .map = underlay,
                  .rings = overlay});
}

void paintDiagram(Canvas &canvas, Size box, const DiagramScene &scene)
{
    paintLayers(canvas, box, scene.volumes, scene.steps, scene.map);
    // Built from the same box and capA as in paintLayers, so the rings and the step mark fall on
    // the lattice already painted.
    const LatticeGeometry geometry(box, scene.volumes.capA);
    if (!geometry.hasTriangle())
        return;
    if (scene.rings)
        scene.rings(canvas, geometry);
    // A step index past the end, or one without steps, is ignored.
    if (scene.markedStep && scene.steps && *scene.markedStep < scene.steps->size()) {
        const CanState marked = scene.steps->state(*scene.markedStep);
        paintStepMark(canvas, pathPointOf(geometry, marked));
    }
}
