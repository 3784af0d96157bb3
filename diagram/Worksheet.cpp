#include "Worksheet.h"

#include "DiagramBox.h"
#include "DiagramFile.h"
#include "DiagramImage.h"
#include "ProgramFont.h"
#include "WorksheetTexts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The diagram on paper, as Qt measures it.
constexpr QSize kDiagramBox(kSheetDiagramBox.width, kSheetDiagramBox.height);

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
    // The painter draws in points, so a pixel size here is a size in points.
    QFont font = programFont(int(size));
    font.setBold(bold);
    return font;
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
    void diagram(const DiagramScene &scene, qreal keep)
    {
        const qreal scale = std::max(
            0.1, std::min(width() / kDiagramBox.width(), (room() - keep) / kDiagramBox.height()));
        const QSizeF size = QSizeF(kDiagramBox) * scale;
        m_painter.save();
        m_painter.translate((width() - size.width()) / 2, m_top);
        m_painter.scale(scale, scale);
        // The background's border lies outside the box.
        m_painter.setClipRect(QRect(QPoint(0, 0), kDiagramBox));
        paintDiagram(m_painter, kDiagramBox, scene);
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

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

void paintTaskPage(QPainter &painter, QPagedPaintDevice &device, const PuzzleSheet &sheet)
{
    Page page(painter, device);
    page.title(text(sheet.title), QStringLiteral("Name: ____________________"));
    page.paragraph(text(sheet.texts.task), kTextSize);
    page.paragraph(text(sheet.texts.diagram), kSmallSize);
    const DiagramVolumes &volumes = sheet.volumes;

    // Columns wide enough to write the largest number by hand, at least as wide as two digits.
    const QString widest = QString(QString::number(volumes.capA).size() + 1, QLatin1Char('8'));
    const qreal valueWidth =
        std::max(Page::cellWidth(widest), Page::cellWidth(QStringLiteral("888")));
    const qreal stepWidth = Page::cellWidth(QStringLiteral("Schritt"), true);
    const int groups = std::clamp(
        int((page.width() + kGroupGap) / (stepWidth + 3 * valueWidth + kGroupGap)), 1, 3);
    page.diagram(sheet.task, (kMinimumTableRows + 1) * kWritingRowHeight + 2 * kGap);
    const int rows = std::max(1, int(page.room() / kWritingRowHeight) - 1);
    page.stepTable(groups, rows, kWritingRowHeight, stepWidth, valueWidth,
                   [](int line) { return QStringList{QString::number(line)}; });
}

void paintAnswerPage(QPainter &painter, QPagedPaintDevice &device, const PuzzleSheet &sheet)
{
    Page page(painter, device);
    page.title(text(sheet.answerTitle));
    const WorksheetTexts &texts = sheet.texts;
    page.paragraph(text(texts.volumes), kTextSize);
    page.paragraph(text(sheet.source.empty() ? texts.answer : texts.answer + ' ' + sheet.source),
                   kTextSize);
    const StepSequence *answer = sheet.answer.get();
    const DiagramVolumes &volumes = sheet.volumes;
    if (!answer || answer->size() == 0)
        return;
    const std::uint64_t n = answer->size();

    const qreal stepWidth = std::max(Page::cellWidth(QStringLiteral("Schritt"), true),
                                     Page::cellWidth(QString::number(n - 1)));
    const qreal valueWidth = std::max(Page::cellWidth(QString::number(volumes.capA)),
                                      Page::cellWidth(QStringLiteral("888")));
    const int maxGroups = std::clamp(
        int((page.width() + kGroupGap) / (stepWidth + 3 * valueWidth + kGroupGap)), 1, 4);
    const QString cutNoteSample = QStringLiteral("Gekürzt: die Schritte 0 bis 8888 und der letzte, "
                                                 "Schritt 8.888.888.888.");
    const qreal noteHeight = page.paragraphHeight(cutNoteSample, kSmallSize);
    page.diagram(sheet.key, (kMinimumTableRows + 1) * kPrintedRowHeight + 2 * kGap + noteHeight);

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
    // A cut list shows its first lines, an ellipsis and the last line, and a note says so.
    const AnswerTable table = answerTable(*answer, std::uint64_t(groups) * std::uint64_t(rows));
    page.stepTable(groups, rows, kPrintedRowHeight, stepWidth, valueWidth, [&](int line) {
        if (std::size_t(line) >= table.rows.size())
            return QStringList();
        QStringList cells;
        for (const std::string &cell : table.rows[std::size_t(line)])
            cells << text(cell);
        return cells;
    });
    if (!table.note.empty())
        page.paragraph(text(table.note), kSmallSize);
}

} // namespace

QPageLayout worksheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QString worksheetTitle(const DiagramVolumes &volumes)
{
    return documentTitle(volumes) + QStringLiteral(" – Arbeitsblatt");
}

bool paintWorksheet(QPainter &painter, QPagedPaintDevice &device,
                    std::span<const PuzzleSheet> sheets)
{
    // Each puzzle has a page of its own, so no page break cuts one; the keys follow the tasks,
    // so the tasks can be handed out without them.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        paintTaskPage(painter, device, sheets[i]);
    }
    for (const PuzzleSheet &sheet : sheets) {
        if (!device.newPage())
            return false;
        paintAnswerPage(painter, device, sheet);
    }
    return true;
}

QString worksheetTitle(std::span<const PuzzleSheet> sheets)
{
    if (sheets.size() == 1)
        return worksheetTitle(sheets.front().volumes);
    return QStringLiteral("Kannenspiel – Arbeitsblatt mit %1 Rätseln").arg(sheets.size());
}

namespace {

// A worksheet titled `title` as a PDF, its pages painted by `paint` (false: a page could not be
// begun).
std::optional<QString> writePdf(const QString &path, const QString &title,
                                const std::function<bool(QPainter &, QPagedPaintDevice &)> &paint)
{
    return writeFileAtomically(path, [&](QIODevice &buffer) -> std::optional<QString> {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(worksheetPageLayout());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kannenspiel"));
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("PDF-Dokument lässt sich nicht zeichnen");
        const bool painted = paint(painter, writer);
        painter.end();
        if (!painted)
            return QStringLiteral("nächste Seite lässt sich nicht beginnen");
        return std::nullopt;
    });
}

} // namespace

std::optional<QString> writeWorksheetPdf(const QString &path, std::span<const PuzzleSheet> sheets)
{
    return writePdf(path, worksheetTitle(sheets),
                    [&](QPainter &painter, QPagedPaintDevice &device) {
                        return paintWorksheet(painter, device, sheets);
                    });
}

std::optional<QString> writeWorksheetPdf(const QString &path,
                                         const std::vector<WorksheetPuzzle> &puzzles)
{
    return writeWorksheetPdf(path, sheets(puzzles));
}

std::optional<QString> writeWorksheetPdf(const QString &path, const DiagramVolumes &volumes,
                                         const StepSequence *answer,
                                         const DiagramOverlay &answerMarks)
{
    // The caller's answer outlives the sheet: it is shared without an owner.
    const PuzzleSheet sheet = sheetOf(
        volumes, std::shared_ptr<const StepSequence>(std::shared_ptr<void>(), answer), answerMarks);
    return writeWorksheetPdf(path, std::span(&sheet, 1));
}
