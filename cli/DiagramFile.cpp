#include "DiagramFile.h"

#include "LatticeDiagram.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

std::optional<DiagramFormat> diagramFormatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return DiagramFormat::Png;
    if (suffix == QLatin1String("svg"))
        return DiagramFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return DiagramFormat::Pdf;
    return std::nullopt;
}

std::optional<QSize> parseDiagramSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > kMaxDiagramSide || height > kMaxDiagramSide)
        return std::nullopt;
    return QSize(width, height);
}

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
