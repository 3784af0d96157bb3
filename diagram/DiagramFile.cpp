#include "DiagramFile.h"

#include "DiagramImage.h"
#include "SaveFailure.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>

std::optional<DiagramFormat> diagramFormatOf(const QString &path)
{
    const std::string name = path.toStdString();
    return diagramFormatOf(std::string_view(name));
}

namespace {

QStringList volumeNumbers(const DiagramVolumes &volumes)
{
    QStringList numbers;
    for (const std::int32_t volume : {volumes.capA, volumes.capB, volumes.capC, volumes.goal})
        numbers << QString::number(volume);
    return numbers;
}

} // namespace

QString documentTitle(const DiagramVolumes &volumes)
{
    return QStringLiteral("Kannenspiel ") + volumeNumbers(volumes).join(QLatin1String(", "));
}

QString documentFileStem(const DiagramVolumes &volumes)
{
    return QStringLiteral("kannenspiel-") + volumeNumbers(volumes).join(u'-');
}

std::optional<QString>
writeFileAtomically(const QString &path,
                    const std::function<std::optional<QString>(QIODevice &)> &make)
{
    // Written to a temporary file beside the target that replaces it only when complete, so a
    // failure leaves an existing file as it was. Opened before anything is made, so every kind
    // of file fails the same way and early. The bytes are made in memory, since the writers
    // would not notice a short write.
    if (const std::optional<QString> name = unwritableName(path))
        return name;
    // Each failing call's reason is the error number it leaves.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return saveFailureReason(file, errno);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (const std::optional<QString> failure = make(buffer))
        return failure;

    // Unbuffered, a short write comes back here (QSaveFile's own buffer would lose it at the
    // commit); it sets no error, but writing the rest again gives the reason, a full disk.
    const QByteArray &bytes = buffer.data();
    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0)
            return saveFailureReason(file, errno);
        written += now;
    }
    errno = 0;
    if (!file.commit())
        return saveFailureReason(file, errno);
    return std::nullopt;
}

namespace {

// Writes the picture to `buffer` as writePictureFile() describes it; the reason when it fails.
std::optional<QString> writePicture(QIODevice &buffer, DiagramFormat format, QSize box,
                                    const QString &title,
                                    const std::function<void(QPainter &)> &paint)
{
    switch (format) {
    case DiagramFormat::Png: {
        QImage image(box, QImage::Format_RGB32);
        QPainter painter(&image);
        paint(painter);
        painter.end();
        QImageWriter writer(&buffer, "png");
        writer.setText(QStringLiteral("Title"), title);
        if (!writer.write(image))
            return QStringLiteral("PNG-Bild lässt sich nicht erzeugen");
        break;
    }
    case DiagramFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(box);
        generator.setViewBox(QRect(QPoint(0, 0), box));
        generator.setResolution(96);
        generator.setTitle(title);
        QPainter painter;
        if (!painter.begin(&generator))
            return QStringLiteral("SVG-Grafik lässt sich nicht zeichnen");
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
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kannenspiel"));
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("PDF-Dokument lässt sich nicht zeichnen");
        paint(painter);
        painter.end();
        break;
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> writePictureFile(const QString &path, DiagramFormat format, QSize box,
                                        const QString &title,
                                        const std::function<void(QPainter &)> &paint)
{
    return writeFileAtomically(
        path, [&](QIODevice &device) { return writePicture(device, format, box, title, paint); });
}

std::optional<QString> writeDiagramFile(const QString &path, DiagramFormat format, QSize box,
                                        const DiagramVolumes &volumes, const StepSequence *steps)
{
    return writePictureFile(path, format, box, documentTitle(volumes),
                            [&](QPainter &painter) { paintDiagram(painter, box, volumes, steps); });
}
