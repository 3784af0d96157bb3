#pragma once
// The lattice diagram on Qt's painters: on any active painter (SVG, PDF, print) and as an
// off-screen image for the window.

#include "DiagramScene.h"
#include "LatticeDiagram.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <optional>

class QPainter;

// paintDiagram on any active painter, in logical pixels: for vector devices (SVG, PDF).
void paintDiagram(QPainter &painter, QSize box, const DiagramVolumes &volumes,
                  const StepSequence *steps, std::optional<std::uint64_t> markedStep = {},
                  const DiagramOverlay &overlay = {}, const DiagramOverlay &underlay = {});

// The scene on any active painter, in logical pixels.
void paintDiagram(QPainter &painter, QSize box, const DiagramScene &scene);

// The device pixels of a box of `box` logical pixels at `devicePixelRatio` (> 0): each side
// rounded to the nearest pixel, as Qt maps a widget's size onto the screen, and at least 1.
[[nodiscard]] QSize diagramPixels(QSize box, qreal devicePixelRatio);

// The picture of a paint box of `box` logical pixels, composed off screen. The image has
// diagramPixels(box, devicePixelRatio) pixels and carries that ratio, so it stays sharp on a
// high-density screen. `markedStep`, `overlay` and `underlay` as for paintDiagram.
[[nodiscard]] QImage renderDiagram(QSize box, const DiagramVolumes &volumes,
                                   const StepSequence *steps, qreal devicePixelRatio = 1.0,
                                   std::optional<std::uint64_t> markedStep = {},
                                   const DiagramOverlay &overlay = {},
                                   const DiagramOverlay &underlay = {});

// The scene's picture of a paint box of `box` logical pixels, as renderDiagram above makes it.
[[nodiscard]] QImage renderDiagram(QSize box, const DiagramScene &scene,
                                   qreal devicePixelRatio = 1.0);
