// kannen-render: draws the diagram or the worksheet kannen asks for. kannen starts it with a
// fixed list of arguments it has checked (RenderJob), so that kannen itself never loads Qt's
// painting; a failure goes to standard error as kannen's own message, and the exit status back to
// kannen.

#include "DiagramFile.h"
#include "Printable.h"
#include "RenderJob.h"
#include "SaveFailure.h"
#include "Worksheet.h"

#include <QFile>
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <new>

namespace {

// Qt's notes about the desktop session (no runtime directory, no display) say nothing about
// the file written; only errors reach standard error besides kannen's own messages.
void keepOnlyErrors(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "kannen: " << message.toLocal8Bit().constData() << std::endl;
}

std::unique_ptr<StepSequence> stepsOf(const RenderJob &job)
{
    if (!job.picked)
        return nullptr;
    return listSteps(job.picked->list, job.capA, job.capB, job.capC, job.picked->target);
}

int cannotWrite(const std::string &path, const QString &reason)
{
    std::cerr << "kannen: kann " << quotedPath(path) << " nicht schreiben: " << reason.toStdString()
              << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<RenderJob> job =
        readRenderArguments(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    const std::optional<DiagramFormat> format = job ? diagramFormatOf(job->path) : std::nullopt;
    const PuzzleList puzzles = job && job->kind == RenderJob::Kind::Worksheets
                                   ? readPuzzleList(job->puzzles, ListKind::FixedRuns)
                                   : PuzzleList{};
    if (!format || (job->kind != RenderJob::Kind::Diagram && format != DiagramFormat::Pdf) ||
        (job->kind == RenderJob::Kind::Worksheets && !puzzles.error.empty())) {
        std::cerr << "kannen-render: wird nur von kannen aufgerufen\n";
        return 2;
    }

    // Fonts and painting only; the picture is drawn off screen, so no display is used. Qt sees
    // none of the arguments: a file name must not be taken for one of its options.
    qInstallMessageHandler(keepOnlyErrors);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "kannen-render";
    char *qtArgv[] = {name, nullptr};
    const QGuiApplication app(qtArgc, qtArgv);
    try {
        // The file named, byte for byte: a name that Qt's file names cannot hold would become
        // another one.
        const QString path = QFile::decodeName(QByteArray::fromStdString(job->path));
        if (QFile::encodeName(path).toStdString() != job->path)
            return cannotWrite(job->path, invalidNameReason());
        const std::unique_ptr<StepSequence> steps = stepsOf(*job);
        const DiagramVolumes volumes{job->capA, job->capB, job->capC, job->goal};
        const std::optional<QString> failure =
            job->kind == RenderJob::Kind::Worksheets ? writeWorksheetPdf(path, puzzles.puzzles)
            : job->kind == RenderJob::Kind::Worksheet
                ? writeWorksheetPdf(path, volumes, steps.get())
                : writeDiagramFile(path, *format, QSize(job->size.width, job->size.height), volumes,
                                   steps.get());
        if (failure)
            return cannotWrite(job->path, *failure);
    } catch (const std::bad_alloc &) {
        std::cerr << "kannen: zu wenig Speicher\n";
        return 1;
    }
    return 0;
}
