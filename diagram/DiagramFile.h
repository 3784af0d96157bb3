#pragma once
// Writing the lattice diagram to a file: PNG, SVG or PDF by the file's extension. Every file
// is saved whole or not at all, the worksheet too.

#include "DiagramOptions.h"
#include "DiagramVolumes.h"
#include "StepSequence.h"

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;
class QPainter;

// diagramFormatOf for a file name as Qt holds it.
[[nodiscard]] std::optional<DiagramFormat> diagramFormatOf(const QString &path);

// "Kannenspiel 8, 5, 3, 4": the title of the files made for these volumes, as the page titles its
// PDF.
[[nodiscard]] QString documentTitle(const DiagramVolumes &volumes);
// "kannenspiel-8-5-3-4": the name, without extension, that a file for these volumes is offered
// under, as the page names its downloads.
[[nodiscard]] QString documentFileStem(const DiagramVolumes &volumes);

// Saves under `path`, whole or not at all, the bytes that `make` writes to the buffer in memory
// it is given; `make` returns the reason when it cannot make them. The file is opened before
// `make` runs, so a file that cannot be saved fails early. A failure leaves the target as it was
// (absent, or its old contents), with nothing half-written beside it, and returns the reason:
// `make`'s own or the file's.
[[nodiscard]] std::optional<QString>
writeFileAtomically(const QString &path,
                    const std::function<std::optional<QString>(QIODevice &)> &make);

// Writes the picture that `paint` paints on a painter of `box` logical pixels: a PNG of `box`
// pixels, or an SVG or PDF page of `box` pixels at 96 dots per inch drawn as vectors; each
// titled `title` (the PNG in a text chunk "Title"). Returns the reason when the file cannot be
// written; an existing file is then left as it was.
[[nodiscard]] std::optional<QString> writePictureFile(const QString &path, DiagramFormat format,
                                                      QSize box, const QString &title,
                                                      const std::function<void(QPainter &)> &paint);

// Writes the diagram the window shows for these volumes and step lines (may be null): a PNG of
// `box` pixels, or an SVG or PDF page of `box` pixels at 96 dots per inch drawn as vectors,
// titled documentTitle(volumes). Needs a QGuiApplication. Returns the reason when the file cannot
// be written; the file is then as it was before (absent, or its old contents), with nothing
// half-written beside it.
[[nodiscard]] std::optional<QString> writeDiagramFile(const QString &path, DiagramFormat format,
                                                      QSize box, const DiagramVolumes &volumes,
                                                      const StepSequence *steps);
