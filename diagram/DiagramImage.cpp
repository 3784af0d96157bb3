/*
 * Connects Qt's painters and images to the diagram drawing, which works on a canvas and a scene.
 * The painter overloads wrap the painter in a PainterCanvas and pass the call on; the image
 * overloads end in the one that takes a scene, which sizes an image and paints into it.
 */
#include "DiagramImage.h"

#include "PainterCanvas.h"
#include "QtPaintValues.h"

#include <QPainter>
#include <algorithm>

void paintDiagram(QPainter &painter, QSize box, const DiagramVolumes &volumes,
                  const StepSequence *steps, std::optional<std::uint64_t> markedStep,
                  const DiagramOverlay &overlay, const DiagramOverlay &underlay)
{
    PainterCanvas canvas(painter);
    paintDiagram(canvas, toSize(box), volumes, steps, markedStep, overlay, underlay);
}

void paintDiagram(QPainter &painter, QSize box, const DiagramScene &scene)
{
    PainterCanvas canvas(painter);
    paintDiagram(canvas, toSize(box), scene);
}

QSize diagramPixels(QSize box, qreal devicePixelRatio)
{
    // Multiplying a QSize rounds each side: 300 by 200 at 1.5 gives 450 by 300. A side that rounds
    // to 0 is raised to 1, since an image without pixels cannot be painted on.
    const QSize pixels = box * devicePixelRatio;
    return {std::max(1, pixels.width()), std::max(1, pixels.height())};
}

QImage renderDiagram(QSize box, const DiagramVolumes &volumes, const StepSequence *steps,
                     qreal devicePixelRatio, std::optional<std::uint64_t> markedStep,
                     const DiagramOverlay &overlay, const DiagramOverlay &underlay)
{
    // The underlay becomes the scene's map and the overlay its rings, the reverse of the parameter
    // order.
    return renderDiagram(box,
                         {.volumes = volumes,
                          .steps = steps,
                          .markedStep = markedStep,
                          .map = underlay,
                          .rings = overlay},
                         devicePixelRatio);
}

QImage renderDiagram(QSize box, const DiagramScene &scene, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage image(diagramPixels(box, ratio), QImage::Format_RGB32);
    // Set before the painter begins, so that painting uses the logical units of `box`: at ratio 2,
    // a box 300 wide fills 600 pixels.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintDiagram(painter, box, scene);
    painter.end();
    return image;
}
