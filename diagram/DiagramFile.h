#pragma once
// Writing the lattice diagram to a file: PNG, SVG or PDF by the file's extension.

#include "DiagramOptions.h"
#include "DiagramVolumes.h"
#include "StepSequence.h"

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class QSaveFile;

// diagramFormatOf for a file name as Qt holds it.
[[nodiscard]] std::optional<DiagramFormat> diagramFormatOf(const QString &path);

// Writes `bytes` to `file`, open for writing unbuffered, and commits it: a file written in full
// replaces the target, otherwise the target stays as it was. Returns the reason when that fails.
[[nodiscard]] std::optional<QString> commitFile(QSaveFile &file, const QByteArray &bytes);

// Writes the picture that `paint` paints on a painter of `box` logical pixels: a PNG of `box`
// pixels, or an SVG or PDF page of `box` pixels at 96 dots per inch drawn as vectors. Returns the
// reason when the file cannot be written; an existing file is then left as it was.
[[nodiscard]] std::optional<QString> writePictureFile(const QString &path, DiagramFormat format,
                                                      QSize box,
                                                      const std::function<void(QPainter &)> &paint);

// Writes the diagram the window shows for these volumes and step lines (may be null): a PNG of
// `box` pixels, or an SVG or PDF page of `box` pixels at 96 dots per inch drawn as vectors.
// Needs a QGuiApplication. Returns the reason when the file cannot be written; the file is then
// as it was before (absent, or its old contents), with nothing half-written beside it.
[[nodiscard]] std::optional<QString> writeDiagramFile(const QString &path, DiagramFormat format,
                                                      QSize box, const DiagramVolumes &volumes,
                                                      const StepSequence *steps);
