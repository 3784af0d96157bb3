#include "DiagramFile.h"

#include "LatticeDiagram.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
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
                                        const DiagramVolumes &volumes, const StepLines *steps)
{
    // Opened here rather than by the writers, so every format fails the same way and early.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();

    switch (format) {
    case DiagramFormat::Png: {
        QImageWriter writer(&file, "png");
        if (!writer.write(renderDiagram(box, volumes, steps)))
            return writer.errorString();
        break;
    }
    case DiagramFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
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
        QPdfWriter writer(&file);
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
    if (!file.flush())
        return file.errorString();
    file.close();
    return std::nullopt;
}
