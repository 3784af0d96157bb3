/*
 * Paints the lattice diagram in layers, each covering the one before: white ground, frame,
 * captions, path, then overlay and step mark. The off-screen route sizes an image, opens a painter
 * on it and runs the same painting code as vector devices. Without a triangle only the white
 * ground appears.
 */
#include "LatticeDiagram.h"

#include "DiagramCaptions.h"
#include "LatticeFrame.h"
#include "LatticeGeometry.h"
#include "PainterCanvas.h"
#include "SolutionPath.h"
#include "StepMark.h"

#include <QPainter>
#include <algorithm>
#include <cassert>

void PB1Paintwmf(Canvas &canvas, QSize box, const DiagramVolumes &volumes,
                 const StepSequence *steps)
{
    assert(volumes.capA >= 1 && volumes.capB >= 1 && volumes.capC >= 1 && volumes.goal >= 1);
    canvas.setBrushColor(clWhite);
    canvas.setPenColor(clWhite);
    // Its border lies outside the picture; the fill makes all of it white.
    canvas.Rectangle(-1, -1, box.width() + 1, box.height() + 1);

    const LatticeGeometry geometry(box, volumes.capA);
    if (!geometry.hasTriangle())
        return;
    paintLatticeFrame(canvas, geometry, volumes);
    paintCaptions(canvas, geometry);
    paintSolutionPath(canvas, geometry, steps);
}

void paintDiagram(QPainter &painter, QSize box, const DiagramVolumes &volumes,
                  const StepSequence *steps, std::optional<std::uint64_t> markedStep,
                  const DiagramOverlay &overlay)
{
    // Built from the same box and capA as the geometry in PB1Paintwmf, so overlay and mark land on
    // the lattice drawn there.
    const LatticeGeometry geometry(box, volumes.capA);
    {
        PainterCanvas canvas(painter);
        PB1Paintwmf(canvas, box, volumes, steps);
        // The overlay gets the canvas with the pen, brush and font the path left set.
        if (overlay && geometry.hasTriangle())
            overlay(canvas, geometry);
    }
    // An index at or past the end draws no mark and never reaches state().
    if (markedStep && steps && *markedStep < steps->size() && geometry.hasTriangle()) {
        const CanState marked = steps->state(*markedStep);
        paintStepMark(painter, geometry.StatePoint(marked.A, marked.B));
    }
}

QSize diagramPixels(QSize box, qreal devicePixelRatio)
{
    // At ratio 1.5 a 101 by 0 box gives 152 by 0, then 152 by 1.
    const QSize pixels = box * devicePixelRatio;
    return {std::max(1, pixels.width()), std::max(1, pixels.height())};
}

QImage renderDiagram(QSize box, const DiagramVolumes &volumes, const StepSequence *steps,
                     qreal devicePixelRatio, std::optional<std::uint64_t> markedStep,
                     const DiagramOverlay &overlay)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage image(diagramPixels(box, ratio), QImage::Format_RGB32);
    // Set before the painter opens, so painting uses logical pixels and PainterCanvas reads this
    // ratio as its scale.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintDiagram(painter, box, volumes, steps, markedStep, overlay);
    painter.end();
    return image;
}
