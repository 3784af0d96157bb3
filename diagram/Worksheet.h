#pragma once
// A worksheet for a class, on two pages: the task for the volumes with a blank lattice diagram
// and an empty table to write the steps into, then the answer key with the path and the steps
// of one solution. Printing and PDF share the one painting function.

#include "DiagramVolumes.h"
#include "LatticeDiagram.h"
#include "StepSequence.h"
#include "WorksheetTexts.h"

#include <QPageLayout>
#include <QString>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A4 portrait with margins of 15 mm: what worksheets are laid out for. The pages follow any
// other paper size and margins a printer is set to.
[[nodiscard]] QPageLayout worksheetPageLayout();

// Paints both pages through `painter`, active on `device`; the second page is begun with
// device.newPage(). `answer` is the steps of the solution for the answer key (line 0 the start
// state), or null when the volumes have none. A long answer lists the steps that fit and says
// so on the page. `answerMarks`, if set, goes under the answer's path (the map of distances).
// Returns false when the second page cannot be begun.
[[nodiscard]] bool paintWorksheet(QPainter &painter, QPagedPaintDevice &device,
                                  const DiagramVolumes &volumes, const StepSequence *answer,
                                  const DiagramOverlay &answerMarks = {});

// "Kannenspiel 8, 5, 3, 4 – Arbeitsblatt": the title of the worksheet for these volumes, printed
// or as a PDF.
[[nodiscard]] QString worksheetTitle(const DiagramVolumes &volumes);

// Writes the worksheet as a PDF of worksheetPageLayout(), titled worksheetTitle(volumes). Needs a
// QGuiApplication. Returns the reason when the file cannot be written; an existing file is then
// left as it was.
[[nodiscard]] std::optional<QString> writeWorksheetPdf(const QString &path,
                                                       const DiagramVolumes &volumes,
                                                       const StepSequence *answer,
                                                       const DiagramOverlay &answerMarks = {});

// A worksheet of several puzzles: a task page for each, then a key page for each, answered by
// the line with the fewest pours of the puzzle's list and naming that list. Returns false when a
// page cannot be begun.
[[nodiscard]] bool paintWorksheet(QPainter &painter, QPagedPaintDevice &device,
                                  const std::vector<WorksheetPuzzle> &puzzles);
// "Kannenspiel – Arbeitsblatt mit 3 Rätseln"; for one puzzle its own title.
[[nodiscard]] QString worksheetTitle(const std::vector<WorksheetPuzzle> &puzzles);
// The worksheet of several puzzles as a PDF, as writeWorksheetPdf writes one.
[[nodiscard]] std::optional<QString> writeWorksheetPdf(const QString &path,
                                                       const std::vector<WorksheetPuzzle> &puzzles);
