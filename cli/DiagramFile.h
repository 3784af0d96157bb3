#pragma once
// Writing the lattice diagram to a file for kannen-render: PNG, SVG or PDF.

#include "DiagramOptions.h"
#include "DiagramVolumes.h"
#include "StepSequence.h"

#include <QSize>
#include <QString>
#include <optional>

// Writes the diagram the window shows for these volumes and step lines (may be null): a PNG of
// `box` pixels, or an SVG or PDF page of `box` pixels at 96 dots per inch drawn as vectors.
// Needs a QGuiApplication. Returns the reason when the file cannot be written; the file is then
// as it was before (absent, or its old contents), with nothing half-written beside it.
[[nodiscard]] std::optional<QString> writeDiagramFile(const QString &path, DiagramFormat format,
                                                      QSize box, const DiagramVolumes &volumes,
                                                      const StepSequence *steps);
