#include "DiagramFile.h"

#include "LatticeDiagram.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

std::optional<QString> writeDiagramFile(const QString &path, DiagramFormat format, QSize box,
                                        const DiagramVolumes &volumes, const StepSequence *steps)
{
    // Written to a new file beside `path` that replaces it only once it is complete: on any
    // failure an older file of that name stays as it was and the new one is removed. Opened
    // before the picture is made, so every format fails the same way and early.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The writers pass over a short write to a file (the SVG and PDF writers do): they write
    // into memory, and the file takes the whole document in one checked write.
    QBuffer document;
    document.open(QIODevice::WriteOnly);

    switch (format) {
    case DiagramFormat::Png: {
        QImageWriter writer(&document, "png");
        if (!writer.write(renderDiagram(box, volumes, steps)))
            return writer.errorString();
        break;
    }
    case DiagramFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&document);
        generator.setSize(box);
        generator.setViewBox(QRect(QPoint(0, 0), box));
        generator.setResolution(96);
        generator.setTitle(QStringLiteral("Kannenspiel"));
        QPainter painter;
        if (!painter.begin(&generator))
            return QStringLiteral("cannot paint the SVG document");
        paintDiagram(painter, box, volumes, steps);
        painter.end();
        break;
    }
    case DiagramFormat::Pdf: {
        QPdfWriter writer(&document);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QSizeF(box) * 72.0 / 96.0, QPageSize::Point, QString(),
                                     QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Kannenspiel"));
        writer.setCreator(QStringLiteral("kannen"));
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("cannot paint the PDF document");
        paintDiagram(painter, box, volumes, steps);
        painter.end();
        break;
    }
    }
    // Flushed before commit(), which here does not see a failure of its own final flush; a short
    // direct write leaves no error set, so it gets a reason of its own.
    if (file.write(document.data()) != document.size())
        return file.error() != QFileDevice::NoError ? file.errorString()
                                                    : QStringLiteral("short write (disk full?)");
    if (!file.flush() || !file.commit())
        return file.errorString();
    return std::nullopt;
}
