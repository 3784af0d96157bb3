#pragma once
// The menu's file commands. Each asks for a file or a printer through the dialogs, writes, and
// says in a message box why when that fails; a cancelled dialog does nothing.

#include "DesktopDialogs.h"
#include "DiagramVolumes.h"
#include "LatticeDiagram.h"
#include "StepSequence.h"
#include "WorksheetModel.h"

#include <QSize>
#include <functional>
#include <span>
#include <vector>

class QPainter;

// "Diagramm speichern …": PNG, SVG or PDF by the extension of the chosen name; a name whose
// extension names none of them gets the chosen filter's. `paint` paints the diagram for
// `volumes` on a painter of `box` logical pixels; the name offered and the file's title name
// the volumes.
void saveDiagram(const DesktopDialogs &dialogs, QSize box, const DiagramVolumes &volumes,
                 const std::function<void(QPainter &)> &paint);

// "Arbeitsblatt als PDF speichern …" and "Arbeitsblatt drucken …": the worksheet of `sheets`,
// its name and title naming the volumes of a single sheet, or else how many there are.
void saveWorksheet(const DesktopDialogs &dialogs, std::span<const PuzzleSheet> sheets);
void printWorksheet(const DesktopDialogs &dialogs, std::span<const PuzzleSheet> sheets);
