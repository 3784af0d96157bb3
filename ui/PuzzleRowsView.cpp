/*
 * Paints a table of selectable rows with a numbered column on the left and a header above,
 * touching only the rows on screen so that the cost does not grow with the table. Column positions
 * come from columnSpan() for both header and cells, which keeps them aligned. Selection is worked
 * out in whole rows: key and mouse presses set m_extending while the base class handles them, and
 * setSelection() and currentChanged() read it to stretch from a kept anchor. Scrolling, the
 * current row and the row height come from ListBox.
 */
#include "PuzzleRowsView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionHeader>
#include <algorithm>
#include <vector>

namespace {

// Pixels between a cell's text and its edges.
constexpr int kCellPadding = 4;

// The left edges of the columns (the row numbers, then the model's) and the right edge of the
// last, for a viewport `width` wide.
std::vector<int> columnEdges(const QFontMetrics &metrics, const std::vector<QString> &heads,
                             int rows, int width, int padding)
{
    // The number column fits the highest row number; an empty table still gets room for one digit.
    const int numbers = metrics.horizontalAdvance(QString::number(std::max(rows, 1))) + padding;
    std::vector<int> edges{0, numbers};
    std::vector<int> least;
    int sum = 0;
    for (const QString &head : heads) {
        least.push_back(metrics.horizontalAdvance(head) + padding);
        sum += least.back();
    }
    // With a number column of 40 and heads needing 50, 70 and 80, a width of 340 leaves room 300,
    // so 100 is spare and the edges are 0, 40, 123, 226, 340. A width of 140 leaves only 100,
    // shared by head width: 0, 40, 65, 100, 140. As each end is computed from the running total,
    // rounding does not add up and the last edge meets the viewport's.
    const int room = std::max(0, width - numbers);
    const int n = int(heads.size());
    int before = 0;
    for (int i = 0; i < n; ++i) {
        before += least[std::size_t(i)];
        // Each at least as wide as its head and the rest shared evenly; where that is too wide,
        // each by the width of its head.
        const qint64 end = room >= sum ? qint64(before) + qint64(room - sum) * (i + 1) / n
                                       : qint64(room) * before / std::max(1, sum);
        edges.push_back(numbers + int(end));
    }
    return edges;
}

} // namespace

// The heads of the columns, drawn as the style draws a table's, over the columns they name.
class PuzzleRowsHeader : public QWidget
{
public:
    explicit PuzzleRowsHeader(PuzzleRowsView *view) : QWidget(view), m_view(view)
    {
        setObjectName(QStringLiteral("finderTableHeader"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int columns = m_view->columnCount();
        // Column 0 is the corner above the row numbers and stays without text, so the model's
        // columns are one lower than those drawn: column 1 shows head 0.
        for (int column = 0; column <= columns; ++column) {
            const auto [left, right] = m_view->columnSpan(column);
            QStyleOptionHeader option;
            option.initFrom(this);
            option.rect = QRect(left, 0, right - left, height());
            option.orientation = Qt::Horizontal;
            option.section = column;
            option.textAlignment = Qt::AlignCenter;
            option.position = column == 0         ? QStyleOptionHeader::Beginning
                              : column == columns ? QStyleOptionHeader::End
                                                  : QStyleOptionHeader::Middle;
            if (column > 0 && m_view->model())
                option.text = m_view->model()->headerData(column - 1, Qt::Horizontal).toString();
            style()->drawControl(QStyle::CE_Header, &option, &painter, this);
        }
    }

private:
    PuzzleRowsView *m_view;
};

PuzzleRowsView::PuzzleRowsView(QWidget *parent) : ListBox(parent)
{
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    // Tab moves on to the next control instead of the next cell.
    setTabKeyNavigation(false);
    m_header = new PuzzleRowsHeader(this);
    setItemHeight(fontMetrics().height() + 4);
}

QWidget *PuzzleRowsView::header() const
{
    return m_header;
}

int PuzzleRowsView::columnCount() const
{
    return model() ? model()->columnCount(rootIndex()) : 0;
}

int PuzzleRowsView::headerHeight() const
{
    // The sample has a tall letter and one with a descender, so the height depends on font and
    // style but not on the model's heads.
    QStyleOptionHeader option;
    option.initFrom(this);
    option.text = QStringLiteral("Ag");
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).height();
}

std::pair<int, int> PuzzleRowsView::columnSpan(int column) const
{
    std::vector<QString> heads;
    for (int c = 0; c < columnCount(); ++c)
        heads.push_back(model()->headerData(c, Qt::Horizontal).toString());
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    const int padding =
        2 * (kCellPadding + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this));
    const std::vector<int> edges =
        columnEdges(fontMetrics(), heads, rows, viewport()->width(), padding);
    // There are two more edges than model columns, so the last valid start is the size less two.
    // Without a model only the number column is left and any column gives its span.
    const std::size_t at = std::size_t(std::clamp(column, 0, int(edges.size()) - 2));
    return {edges[at], edges[at + 1]};
}

int PuzzleRowsView::rowAt(int y) const
{
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if (rows == 0)
        return -1;
    const int line = std::clamp(y < 0 ? 0 : y / itemHeight(), 0, std::max(0, visibleRows() - 1));
    return int(std::min<qint64>(qint64(topRow()) + line, rows - 1));
}

void PuzzleRowsView::selectRows(int first, int last, QItemSelectionModel::SelectionFlags command)
{
    // rowAt() gives -1 for an empty table, which ends here without touching the selection.
    if (first < 0 || !selectionModel() || columnCount() == 0)
        return;
    // Two corner cells describe the whole stretch, so choosing a million rows makes one range, not
    // a million entries.
    const QItemSelection rows(
        model()->index(std::min(first, last), 0, rootIndex()),
        model()->index(std::max(first, last), columnCount() - 1, rootIndex()));
    selectionModel()->select(rows, command | QItemSelectionModel::Rows);
}

void PuzzleRowsView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    // The base class gives the stretch from the anchor as a rectangle in viewport pixels, which
    // can only reach the rows on screen: a stretch from further away goes by its rows.
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    const QModelIndex current = currentIndex();
    // With the anchor at row 5, Shift+End in a long table selects from row 5 to the last, though
    // row 5 has scrolled away. The anchor is checked against the row count because the table may
    // have become shorter since.
    if (m_extending && m_anchor >= 0 && m_anchor < rows && current.isValid()) {
        selectRows(m_anchor, current.row(), command);
        return;
    }
    const QRect area = rect.normalized();
    selectRows(rowAt(area.top()), rowAt(area.bottom()), command);
}

void PuzzleRowsView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    ListBox::currentChanged(current, previous);
    // While Shift extends the selection the anchor stays, so successive steps grow or shrink the
    // same stretch; any other move sets a new one.
    if (!m_extending)
        m_anchor = current.isValid() ? current.row() : -1;
}

void PuzzleRowsView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, which is masked out so that both keys act
    // alike.
    if (enter && current.isValid() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // With Ctrl the current row can move away from the selection; it is selected first, so
        // that the highlighted row is the one activated.
        if (selectionModel() && !selectionModel()->isRowSelected(current.row(), rootIndex()))
            selectRows(current.row(), current.row(), QItemSelectionModel::ClearAndSelect);
        // An Enter left unaccepted would go on to the dialog, which would press its default
        // button.
        event->accept();
        emit rowActivated(current.row());
        return;
    }
    // Set only around the base class's call, during which it changes the current row and asks for
    // the selection.
    m_extending = event->modifiers() & Qt::ShiftModifier;
    ListBox::keyPressEvent(event);
    m_extending = false;
}

void PuzzleRowsView::mousePressEvent(QMouseEvent *event)
{
    m_extending = event->modifiers() & Qt::ShiftModifier;
    ListBox::mousePressEvent(event);
    m_extending = false;
}

void PuzzleRowsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class goes first, so the selection is up to date when the signal's receiver runs.
    ListBox::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton)
        emit rowActivated(index.row());
}

void PuzzleRowsView::updateGeometries()
{
    const int height = headerHeight();
    // Changing the margins resizes the viewport, which can lead back here; setting them only when
    // they differ ends that circle.
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    const QRect shown = viewport()->geometry();
    // The header lies in the margin above the viewport and shares its left edge and width, so
    // spans measured in the viewport fit it unchanged.
    m_header->setGeometry(shown.x(), shown.y() - height, shown.width(), height);
    m_header->update();
    ListBox::updateGeometries();
}

void PuzzleRowsView::changeEvent(QEvent *event)
{
    ListBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The row height was fixed from the old font, so it is computed again before the header
        // and scroll range are laid out.
        setItemHeight(fontMetrics().height() + 4);
        updateGeometries();
    }
}

void PuzzleRowsView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    const int columns = columnCount();
    const int top = topRow();
    // The last screenful may have fewer rows than fit; for an empty table this is not positive and
    // the loop is skipped.
    const int shown = int(std::min<qint64>(visibleRows(), qint64(rows) - top));
    const QPalette::ColorGroup group =
        isEnabled() ? (hasFocus() ? QPalette::Active : QPalette::Inactive) : QPalette::Disabled;
    const QModelIndex current = currentIndex();
    std::vector<std::pair<int, int>> spans;
    // Measured once per paint, not per row, as each call measures every head. Column 0 is always
    // among them, so back() below has an element even without a model.
    for (int column = 0; column <= columns; ++column)
        spans.push_back(columnSpan(column));
    const int right = spans.back().second;
    const QColor grid = palette().color(group, QPalette::Mid);
    for (int line = 0; line < shown; ++line) {
        const int row = top + line;
        const int y = line * itemHeight();
        QStyleOptionHeader number;
        number.initFrom(this);
        number.rect = QRect(spans[0].first, y, spans[0].second - spans[0].first, itemHeight());
        number.orientation = Qt::Vertical;
        number.section = row;
        number.textAlignment = Qt::AlignCenter;
        number.position = QStyleOptionHeader::Middle;
        // Widened before adding, so that the number cannot overflow.
        number.text = QString::number(qint64(row) + 1);
        // A style may change pen, brush or font while drawing; restoring keeps that out of the
        // cells.
        painter.save();
        style()->drawControl(QStyle::CE_Header, &number, &painter, this);
        painter.restore();

        const QRect cells(spans[0].second, y, right - spans[0].second, itemHeight());
        const bool selected = selectionModel() && selectionModel()->isRowSelected(row, rootIndex());
        if (selected)
            painter.fillRect(cells, palette().brush(group, QPalette::Highlight));
        for (int column = 1; column <= columns; ++column) {
            const auto [left, end] = spans[std::size_t(column)];
            painter.setPen(
                palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            const QString text = model()->index(row, column - 1, rootIndex()).data().toString();
            painter.drawText(QRect(left, y, end - left, itemHeight())
                                 .adjusted(kCellPadding, 0, -kCellPadding, 0),
                             int(Qt::AlignRight | Qt::AlignVCenter), text);
            painter.setPen(grid);
            // The line takes the last pixel of its own column, so it is not covered by the next
            // one's.
            painter.drawLine(end - 1, y, end - 1, y + itemHeight() - 1);
        }
        painter.setPen(grid);
        painter.drawLine(cells.left(), cells.bottom(), right - 1, cells.bottom());
        if (hasFocus() && current.isValid() && current.row() == row) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            // One pixel less at the right and bottom keeps the focus frame off the grid lines.
            option.rect = cells.adjusted(0, 0, -1, -1);
            option.backgroundColor =
                palette().color(group, selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }
}
