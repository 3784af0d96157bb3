#include "Worksheet.h"

#include "DiagramFile.h"
#include "DiagramImage.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The diagram as the window draws it, less room above and below the triangle: a box this wide
// is limited by its width, and this height leaves 60 pixels over the apex and under the base,
// enough for the letter A and the base caption.
constexpr QSize kDiagramBox(713, 634);

// Page measures in points (1/72 inch).
constexpr qreal kTitleSize = 16;
constexpr qreal kTextSize = 11;
constexpr qreal kSmallSize = 9;
constexpr qreal kGap = 10;
constexpr qreal kGroupGap = 12;
constexpr qreal kCellPadding = 6;
constexpr qreal kWritingRowHeight = 20; // room for handwriting
constexpr qreal kPrintedRowHeight = 14;
constexpr int kMinimumTableRows = 4;

QFont pageFont(qreal size, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Bitstream Vera Sans")});
    font.setStyleHint(QFont::SansSerif);
    // The painter draws in points, so a pixel size here is a size in points.
    font.setPixelSize(int(size));
    font.setBold(bold);
    return font;
}

QString number(std::int64_t value)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german.toString(qlonglong(value));
}

QString litres(std::int64_t value)
{
    return number(value) + QStringLiteral(" Liter");
}

// One page being filled from the top, in points from the top left of its printable area.
class Page
{
public:
    Page(QPainter &painter, const QPagedPaintDevice &device) : m_painter(painter)
    {
        const qreal unitX = device.logicalDpiX() / 72.0;
        const qreal unitY = device.logicalDpiY() / 72.0;
        m_painter.save();
        m_painter.scale(unitX, unitY);
        m_size = QSizeF(device.width() / unitX, device.height() / unitY);
    }
    ~Page() { m_painter.restore(); }
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    [[nodiscard]] qreal width() const { return m_size.width(); }
    // The height still free below what the page holds.
    [[nodiscard]] qreal room() const { return m_size.height() - m_top; }

    void title(const QString &text, const QString &right = {})
    {
        m_painter.setPen(Qt::black);
        m_painter.setFont(pageFont(kTitleSize, true));
        const qreal height = QFontMetricsF(m_painter.font()).height();
        m_painter.drawText(QRectF(0, m_top, width(), height), Qt::AlignLeft | Qt::AlignBottom,
                           text);
        if (!right.isEmpty()) {
            m_painter.setFont(pageFont(kTextSize));
            m_painter.drawText(QRectF(0, m_top, width(), height), Qt::AlignRight | Qt::AlignBottom,
                               right);
        }
        m_top += height + kGap;
    }

    void paragraph(const QString &text, qreal size)
    {
        m_painter.setPen(Qt::black);
        m_painter.setFont(pageFont(size));
        const QRectF free(0, m_top, width(), room());
        QRectF used;
        m_painter.drawText(free, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        m_top += used.height() + kGap;
    }

    // The diagram as wide as the page, or lower to leave `keep` points below it.
    void diagram(const DiagramVolumes &volumes, const StepSequence *steps, qreal keep)
    {
        const qreal scale = std::max(
            0.1, std::min(width() / kDiagramBox.width(), (room() - keep) / kDiagramBox.height()));
        const QSizeF size = QSizeF(kDiagramBox) * scale;
        m_painter.save();
        m_painter.translate((width() - size.width()) / 2, m_top);
        m_painter.scale(scale, scale);
        // The background's border lies outside the box.
        m_painter.setClipRect(QRect(QPoint(0, 0), kDiagramBox));
        paintDiagram(m_painter, kDiagramBox, volumes, steps);
        m_painter.restore();
        m_top += size.height() + kGap;
    }

    // A table of steps in `groups` side by side, each with the columns Schritt, A, B and C under
    // a header; `cells` gives the four texts of line i, counted down each group in turn.
    void stepTable(int groups, int rows, qreal rowHeight, qreal stepWidth, qreal valueWidth,
                   const std::function<QStringList(int)> &cells)
    {
        const qreal groupWidth = stepWidth + 3 * valueWidth;
        const qreal tableWidth = groups * groupWidth + (groups - 1) * kGroupGap;
        const qreal x0 = (width() - tableWidth) / 2;
        const QFont header = pageFont(kTextSize, true);
        const QFont body = pageFont(kTextSize);
        m_painter.setPen(QPen(Qt::black, 0.5));
        for (int g = 0; g < groups; ++g) {
            const qreal x = x0 + g * (groupWidth + kGroupGap);
            const qreal columns[5] = {x, x + stepWidth, x + stepWidth + valueWidth,
                                      x + stepWidth + 2 * valueWidth, x + groupWidth};
            for (int row = -1; row < rows; ++row) {
                const qreal y = m_top + (row + 1) * rowHeight;
                const QStringList texts =
                    row < 0 ? QStringList{QStringLiteral("Schritt"), QStringLiteral("A"),
                                          QStringLiteral("B"), QStringLiteral("C")}
                            : cells(g * rows + row);
                m_painter.setFont(row < 0 ? header : body);
                for (int c = 0; c < 4 && c < texts.size(); ++c)
                    m_painter.drawText(
                        QRectF(columns[c], y, columns[c + 1] - columns[c], rowHeight),
                        Qt::AlignCenter, texts[c]);
            }
            const qreal bottom = m_top + (rows + 1) * rowHeight;
            for (const qreal column : columns)
                m_painter.drawLine(QPointF(column, m_top), QPointF(column, bottom));
            for (int line = 0; line <= rows + 1; ++line) {
                const qreal y = m_top + line * rowHeight;
                m_painter.drawLine(QPointF(x, y), QPointF(x + groupWidth, y));
            }
        }
        m_top += (rows + 1) * rowHeight + kGap;
    }

    // How wide a table cell must be for `text` in the table's font.
    [[nodiscard]] static qreal cellWidth(const QString &text, bool bold = false)
    {
        return QFontMetricsF(pageFont(kTextSize, bold)).horizontalAdvance(text) + 2 * kCellPadding;
    }

    // The height of a paragraph of `text` as paragraph() would set it, gap included.
    [[nodiscard]] qreal paragraphHeight(const QString &text, qreal size) const
    {
        const QRectF used =
            QFontMetricsF(pageFont(size))
                .boundingRect(QRectF(0, 0, width(), 1e6),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return used.height() + kGap;
    }

private:
    QPainter &m_painter;
    QSizeF m_size;
    qreal m_top = 0;
};

QString taskText(const DiagramVolumes &v)
{
    return QStringLiteral("Kanne A fasst %1 und ist voll, Kanne B fasst %2, Kanne C %3; beide "
                          "sind leer. Fülle so lange von einer Kanne in eine andere um, bis eine "
                          "der Kannen genau %4 enthält. Bei jedem Umfüllen gießt du, bis die eine "
                          "Kanne leer oder die andere voll ist.")
        .arg(litres(v.capA), litres(v.capB), litres(v.capC), litres(v.goal));
}

QString diagramText(const DiagramVolumes &v)
{
    QString text = QStringLiteral(
        "Im Diagramm ist jede Verteilung der Milch ein Punkt: an der Spitze ist alles in Kanne A, "
        "unten links alles in Kanne C, unten rechts alles in Kanne B.");
    if (v.capB <= v.capA || v.capC <= v.capA)
        text += QStringLiteral(" In den schraffierten Bereichen liefe eine Kanne über.");
    if (v.goal <= v.capA)
        text += QStringLiteral(" Auf den dunkelblauen Linien enthält eine Kanne %1.")
                    .arg(litres(v.goal));
    return text + QStringLiteral(" Zeichne deinen Weg ein und trage jeden Schritt in die Tabelle "
                                 "ein.");
}

QString volumesText(const DiagramVolumes &v)
{
    return QStringLiteral("Kanne A %1, Kanne B %2, Kanne C %3, Ziel %4.")
        .arg(litres(v.capA), litres(v.capB), litres(v.capC), litres(v.goal));
}

QString stateText(const CanState &s)
{
    return QStringLiteral("(%1,%2,%3)").arg(s.A).arg(s.B).arg(s.C);
}

QString poursText(std::uint64_t pours)
{
    return pours == 1 ? QStringLiteral("1 Umfüllung")
                      : QStringLiteral("%1 Umfüllungen").arg(number(std::int64_t(pours)));
}

void paintTaskPage(QPainter &painter, QPagedPaintDevice &device, const DiagramVolumes &volumes)
{
    Page page(painter, device);
    page.title(QStringLiteral("Umfüllen mit drei Kannen"),
               QStringLiteral("Name: ____________________"));
    page.paragraph(taskText(volumes), kTextSize);
    page.paragraph(diagramText(volumes), kSmallSize);

    // Columns wide enough to write the largest number by hand, at least as wide as two digits.
    const QString widest = QString(QString::number(volumes.capA).size() + 1, QLatin1Char('8'));
    const qreal valueWidth =
        std::max(Page::cellWidth(widest), Page::cellWidth(QStringLiteral("888")));
    const qreal stepWidth = Page::cellWidth(QStringLiteral("Schritt"), true);
    const int groups = std::clamp(
        int((page.width() + kGroupGap) / (stepWidth + 3 * valueWidth + kGroupGap)), 1, 3);
    page.diagram(volumes, nullptr, (kMinimumTableRows + 1) * kWritingRowHeight + 2 * kGap);
    const int rows = std::max(1, int(page.room() / kWritingRowHeight) - 1);
    page.stepTable(groups, rows, kWritingRowHeight, stepWidth, valueWidth,
                   [](int line) { return QStringList{QString::number(line)}; });
}

void paintAnswerPage(QPainter &painter, QPagedPaintDevice &device, const DiagramVolumes &volumes,
                     const StepSequence *answer)
{
    Page page(painter, device);
    page.title(QStringLiteral("Lösung"));
    page.paragraph(volumesText(volumes), kTextSize);
    if (!answer || answer->size() == 0) {
        page.paragraph(QStringLiteral("Für diese Volumen gibt es keine Lösungsmöglichkeit."),
                       kTextSize);
        return;
    }
    const std::uint64_t n = answer->size();
    page.paragraph(QStringLiteral("Eine Lösung: %1 mit %2.")
                       .arg(stateText(answer->state(n - 1)), poursText(n - 1)),
                   kTextSize);

    const qreal stepWidth = std::max(Page::cellWidth(QStringLiteral("Schritt"), true),
                                     Page::cellWidth(QString::number(n - 1)));
    const qreal valueWidth = std::max(Page::cellWidth(QString::number(volumes.capA)),
                                      Page::cellWidth(QStringLiteral("888")));
    const int maxGroups = std::clamp(
        int((page.width() + kGroupGap) / (stepWidth + 3 * valueWidth + kGroupGap)), 1, 4);
    const QString cutNoteSample = QStringLiteral("Gekürzt: die Schritte 0 bis 8888 und der letzte, "
                                                 "Schritt 8.888.888.888.");
    const qreal noteHeight = page.paragraphHeight(cutNoteSample, kSmallSize);
    page.diagram(volumes, answer,
                 (kMinimumTableRows + 1) * kPrintedRowHeight + 2 * kGap + noteHeight);

    // As few groups as hold the answer in the rows below the diagram; a longer answer fills
    // them all and leaves room for the note.
    const auto rowsFor = [](std::uint64_t lines, int groups) {
        return (lines + std::uint64_t(groups) - 1) / std::uint64_t(groups);
    };
    const int rowsFit = std::max(1, int(page.room() / kPrintedRowHeight) - 1);
    const bool cut = n > std::uint64_t(maxGroups) * std::uint64_t(rowsFit);
    int groups = maxGroups;
    int rows = std::max(1, int((page.room() - noteHeight) / kPrintedRowHeight) - 1);
    if (!cut) {
        groups = int(std::min<std::uint64_t>(rowsFor(n, rowsFit), std::uint64_t(maxGroups)));
        rows = int(rowsFor(n, groups));
    }
    const std::uint64_t capacity = std::uint64_t(groups) * std::uint64_t(rows);
    // A cut list shows its first lines, an ellipsis and the last line.
    const std::uint64_t head = cut ? std::max<std::uint64_t>(capacity, 2) - 2 : n;
    const auto stepCells = [&](std::uint64_t i) {
        const CanState s = answer->state(i);
        return QStringList{QString::number(i), QString::number(s.A), QString::number(s.B),
                           QString::number(s.C)};
    };
    page.stepTable(groups, rows, kPrintedRowHeight, stepWidth, valueWidth, [&](int line) {
        const auto i = std::uint64_t(line);
        if (i < head)
            return stepCells(i);
        if (cut && i == head)
            return QStringList(4, QStringLiteral("…"));
        if (cut && i == head + 1)
            return stepCells(n - 1);
        return QStringList();
    });
    if (cut && head > 0)
        page.paragraph(QStringLiteral("Gekürzt: die Schritte 0 bis %1 und der letzte, Schritt %2.")
                           .arg(number(std::int64_t(head - 1)), number(std::int64_t(n - 1))),
                       kSmallSize);
    else if (cut)
        page.paragraph(
            QStringLiteral("Gekürzt: der letzte Schritt, %1.").arg(number(std::int64_t(n - 1))),
            kSmallSize);
}

} // namespace

QPageLayout worksheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

bool paintWorksheet(QPainter &painter, QPagedPaintDevice &device, const DiagramVolumes &volumes,
                    const StepSequence *answer)
{
    paintTaskPage(painter, device, volumes);
    if (!device.newPage())
        return false;
    paintAnswerPage(painter, device, volumes, answer);
    return true;
}

std::optional<QString> writeWorksheetPdf(const QString &path, const DiagramVolumes &volumes,
                                         const StepSequence *answer)
{
    // Replaces an existing file only when complete, as the diagram files do.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(worksheetPageLayout());
    writer.setTitle(QStringLiteral("Kannenspiel – Arbeitsblatt"));
    writer.setCreator(QStringLiteral("Kannenspiel"));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot paint the PDF document");
    const bool painted = paintWorksheet(painter, writer, volumes, answer);
    painter.end();
    if (!painted)
        return QStringLiteral("cannot begin the second page");
    return commitFile(file, buffer.data());
}
