/*
 * Carries out the file and print commands: each asks for a target through the dialogs passed in,
 * writes to it and reports a failure through the warning dialog. An empty path or a refused print
 * dialog ends a command before anything is written. saveWorksheet and printWorksheet choose a name
 * or title and hand the writing or painting as a callback to two helpers, which keep the dialog
 * and error handling in one place. Nothing is remembered between calls.
 */
#include "DocumentCommands.h"

#include "DiagramFile.h"
#include "Worksheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

namespace {

const QString kPdfFilter = QStringLiteral("PDF-Dokument (*.pdf)");

// The members of dialogs that a command uses have to be filled, as withStandardDialogs does;
// calling an empty std::function throws.
void sayWhy(const DesktopDialogs &dialogs, const QString &title, const QString &what,
            const QString &path, const QString &reason)
{
    // One arg call replaces all three places at once, so a path that itself contains "%3" is not
    // taken for a placeholder.
    dialogs.warning(title, QStringLiteral("%1\n\nDatei: %2\nGrund: %3")
                               .arg(what, QDir::toNativeSeparators(path), reason));
}

} // namespace

void saveDiagram(const DesktopDialogs &dialogs, QSize box, const DiagramVolumes &volumes,
                 const std::function<void(QPainter &)> &paint)
{
    const QString title = QStringLiteral("Diagramm speichern");
    QString filter = QStringLiteral("PNG-Bild (*.png)");
    QString path = dialogs.saveFileName(
        title, QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;%1").arg(kPdfFilter),
        documentFileStem(volumes) + QLatin1String(".png"), &filter);
    if (path.isEmpty())
        return;
    // The suffix is added, not swapped: with the SVG filter chosen, "kannen.v2" becomes
    // "kannen.v2.svg".
    if (!diagramFormatOf(path))
        path += u'.' + filterSuffix(filter);
    // Asked again because the path may just have changed. A name that still has no known format
    // ends in the message below, and nothing is written.
    const std::optional<DiagramFormat> format = diagramFormatOf(path);
    const std::optional<QString> failure =
        format ? writePictureFile(path, *format, box, documentTitle(volumes), paint)
               : std::optional<QString>(QStringLiteral("unbekanntes Dateiformat"));
    if (failure)
        sayWhy(dialogs, title, QStringLiteral("Das Diagramm konnte nicht gespeichert werden."),
               path, *failure);
}

namespace {

// The worksheet saved as a PDF that `write` writes, the name offered from `stem`.
void saveWorksheetAs(const DesktopDialogs &dialogs, const QString &stem,
                     const std::function<std::optional<QString>(const QString &)> &write)
{
    const QString title = QStringLiteral("Arbeitsblatt als PDF speichern");
    QString filter = kPdfFilter;
    QString path =
        dialogs.saveFileName(title, kPdfFilter, stem + QLatin1String("-arbeitsblatt.pdf"), &filter);
    if (path.isEmpty())
        return;
    // Case does not matter, so "blatt.PDF" stays as it is, while "blatt.txt" becomes
    // "blatt.txt.pdf".
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QLatin1String(".pdf");
    if (const std::optional<QString> failure = write(path))
        sayWhy(dialogs, title, QStringLiteral("Das Arbeitsblatt konnte nicht gespeichert werden."),
               path, *failure);
}

// The worksheet titled `title` printed by `paint`, which says whether every page was begun.
void printWorksheetWith(const DesktopDialogs &dialogs, const QString &title,
                        const std::function<bool(QPainter &, QPrinter &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    // Layout and names are set before the dialog opens, so the user starts from them and can still
    // change the printer's settings.
    printer.setPageLayout(worksheetPageLayout());
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Kannenspiel"));
    if (!dialogs.print(printer))
        return;
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        printed = paint(painter, printer);
        // end() stands first so that it runs even when painting failed: the print job has to be
        // closed in both cases, and failing to close it counts as a failure too.
        printed = painter.end() && printed;
    }
    if (!printed) {
        // A printer that writes to a file has an output file name, which then says more than the
        // printer's name.
        const QString target = printer.outputFileName().isEmpty()
                                   ? printer.printerName()
                                   : QDir::toNativeSeparators(printer.outputFileName());
        dialogs.warning(QStringLiteral("Arbeitsblatt drucken"),
                        QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden.\n\n"
                                       "Drucker: %1")
                            .arg(target));
    }
}

} // namespace

void saveWorksheet(const DesktopDialogs &dialogs, std::span<const PuzzleSheet> sheets)
{
    // Four sheets offer "kannenspiel-4-raetsel-arbeitsblatt.pdf". front() is reached with exactly
    // one sheet, so an empty span is not read.
    const QString stem = sheets.size() == 1
                             ? documentFileStem(sheets.front().volumes)
                             : QStringLiteral("kannenspiel-%1-raetsel").arg(sheets.size());
    saveWorksheetAs(dialogs, stem,
                    [&](const QString &path) { return writeWorksheetPdf(path, sheets); });
}

void printWorksheet(const DesktopDialogs &dialogs, std::span<const PuzzleSheet> sheets)
{
    // Capturing sheets by reference is enough, because the helper calls the lambda before it
    // returns.
    printWorksheetWith(dialogs, worksheetTitle(sheets), [&](QPainter &painter, QPrinter &printer) {
        return paintWorksheet(painter, printer, sheets);
    });
}
