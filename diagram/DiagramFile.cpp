#include "DiagramFile.h"

#include "DiagramImage.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

std::optional<DiagramFormat> diagramFormatOf(const QString &path)
{
    const std::string name = path.toStdString();
    return diagramFormatOf(std::string_view(name));
}

std::optional<QString> commitFile(QSaveFile &file, const QByteArray &bytes)
{
    // Unbuffered, a short write comes back here (QSaveFile's own buffer would lose it at the
    // commit); it sets no error, but writing the rest again gives the reason, a full disk.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0)
            return file.errorString();
        written += now;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> writePictureFile(const QString &path, DiagramFormat format, QSize box,
                                        const std::function<void(QPainter &)> &paint)
{
    // Written to a temporary file beside the target that replaces it only when complete, so a
    // failure leaves an existing file as it was. Opened before anything is painted, so every
    // format fails the same way and early. The picture is made in memory, since the writers
    // would not notice a short write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);

    switch (format) {
    case DiagramFormat::Png: {
        QImage image(box, QImage::Format_RGB32);
        QPainter painter(&image);
        paint(painter);
        painter.end();
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image))
            return writer.errorString();
        break;
    }
    case DiagramFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(box);
        generator.setViewBox(QRect(QPoint(0, 0), box));
        generator.setResolution(96);
        generator.setTitle(QStringLiteral("Kannenspiel"));
        QPainter painter;
        if (!painter.begin(&generator))
            return QStringLiteral("cannot paint the SVG document");
        paint(painter);
        painter.end();
        break;
    }
    case DiagramFormat::Pdf: {
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QSizeF(box) * 72.0 / 96.0, QPageSize::Point, QString(),
                                     QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Kannenspiel"));
        writer.setCreator(QStringLiteral("Kannenspiel"));
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("cannot paint the PDF document");
        paint(painter);
        painter.end();
        break;
    }
    }
    return commitFile(file, buffer.data());
}

std::optional<QString> writeDiagramFile(const QString &path, DiagramFormat format, QSize box,
                                        const DiagramVolumes &volumes, const StepSequence *steps)
{
    return writePictureFile(path, format, box,
                            [&](QPainter &painter) { paintDiagram(painter, box, volumes, steps); });
}
