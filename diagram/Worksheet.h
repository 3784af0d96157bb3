#pragma once
// A worksheet for a class, two pages for each puzzle's sheet: the task for the volumes with a
// blank lattice diagram and an empty table to write the steps into, then the answer key with the
// path and the steps of one solution. Printing and PDF share the one painting function.

#include "DiagramVolumes.h"
#include "LatticeDiagram.h"
#include "StepSequence.h"
#include "WorksheetModel.h"
#include "WorksheetTexts.h"

#include <QPageLayout>
#include <QString>
#include <optional>
#include <span>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A4 portrait with margins of 15 mm: what worksheets are laid out for. The pages follow any
// other paper size and margins a printer is set to.
[[nodiscard]] QPageLayout worksheetPageLayout();

// Paints a task page for each sheet, then a key page for each, through `painter`, active on
// `device`; each page after the first is begun with device.newPage(). A long answer lists the
// steps that fit and says so on the page. Returns false when a page cannot be begun.
[[nodiscard]] bool paintWorksheet(QPainter &painter, QPagedPaintDevice &device,
                                  std::span<const PuzzleSheet> sheets);
// "Kannenspiel – Arbeitsblatt mit 3 Rätseln"; for one sheet the title of its volumes.
[[nodiscard]] QString worksheetTitle(std::span<const PuzzleSheet> sheets);
// Writes the sheets as a PDF of worksheetPageLayout(), titled worksheetTitle(sheets). Needs a
// QGuiApplication. Returns the reason when the file cannot be written; an existing file is then
// left as it was.
[[nodiscard]] std::optional<QString> writeWorksheetPdf(const QString &path,
                                                       std::span<const PuzzleSheet> sheets);

// "Kannenspiel 8, 5, 3, 4 – Arbeitsblatt": the title of the worksheet for these volumes, printed
// or as a PDF.
[[nodiscard]] QString worksheetTitle(const DiagramVolumes &volumes);

// The worksheet of one puzzle as a PDF: `answer` the steps of the solution for the answer key
// (line 0 the start state), or null when the volumes have none; `answerMarks`, if set, goes
// under the answer's path (the map of distances).
[[nodiscard]] std::optional<QString> writeWorksheetPdf(const QString &path,
                                                       const DiagramVolumes &volumes,
                                                       const StepSequence *answer,
                                                       const DiagramOverlay &answerMarks = {});

// A worksheet of several puzzles as a PDF: the sheets of these puzzles.
[[nodiscard]] std::optional<QString> writeWorksheetPdf(const QString &path,
                                                       const std::vector<WorksheetPuzzle> &puzzles);
