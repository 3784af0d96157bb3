#include "ListBox.h"

#include "ListBoxAccessible.h"
#include "PlainToolTip.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <limits>

namespace {

// Pixels between the left edge of a row and its text.
constexpr int kTextIndent = 2;

// Lists with more rows than this are not searched by typed letters: the search reads every row.
constexpr int kLargestSearchedList = 100'000;

// The narrowest the text gets to fit its widest line, in percent of the font's width.
constexpr int kNarrowestStretch = 50;

// The average character width that dialog units are counted in: the letters a-z and A-Z
// averaged and rounded, as the desktop computes its dialog base unit.
int averageCharWidth(const QFontMetrics &metrics)
{
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    return (letters / 26 + 1) / 2;
}

} // namespace

ListBox::ListBox(QWidget *parent) : QAbstractItemView(parent)
{
    static const bool listsAreLists = [] {
        QAccessible::installFactory(listBoxInterface);
        return true;
    }();
    (void)listsAreLists;
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
}

void ListBox::setItemHeight(int pixels)
{
    m_itemHeight = std::max(1, pixels);
    updateGeometries();
    viewport()->update();
}

void ListBox::setTabWidth(int dialogUnits)
{
    m_tabWidth = std::max(1, dialogUnits);
    viewport()->update();
}

int ListBox::tabStopPixels() const
{
    // Dialog units to pixels, rounded as the desktop converts them.
    return (m_tabWidth * averageCharWidth(fontMetrics()) + 2) / 4;
}

int ListBox::visibleRows() const
{
    return std::max(0, viewport()->height() / m_itemHeight);
}

int ListBox::topRow() const
{
    return verticalScrollBar()->value();
}

int ListBox::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int ListBox::clampedRowAt(int y) const
{
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    const int line = std::clamp(y < 0 ? 0 : y / m_itemHeight, 0, std::max(0, visibleRows() - 1));
    return int(std::min<qint64>(qint64(topRow()) + line, rows - 1));
}

QRect ListBox::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    // Rows far outside the viewport get a rectangle far outside it, not an overflowing one: the
    // offset in pixels is taken in 64 bits and held within a range whose rectangles fit an int.
    constexpr qint64 kFar = qint64(1) << 30;
    const qint64 y = std::clamp((qint64(index.row()) - topRow()) * m_itemHeight, -kFar, kFar);
    return {0, int(y), viewport()->width(), int(std::min<qint64>(m_itemHeight, kFar))};
}

void ListBox::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int top = topRow();
    const int shown = std::max(1, visibleRows());
    int newTop = top;
    switch (hint) {
    case EnsureVisible:
        if (row < top)
            newTop = row;
        else if (row - top >= shown)
            newTop = row - shown + 1;
        break;
    case PositionAtTop:
        newTop = row;
        break;
    case PositionAtBottom:
        newTop = row - shown + 1;
        break;
    case PositionAtCenter:
        newTop = row - shown / 2;
        break;
    }
    verticalScrollBar()->setValue(newTop);
}

QModelIndex ListBox::indexAt(const QPoint &point) const
{
    if (!model() || point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    const int line = point.y() / m_itemHeight;
    if (line >= visibleRows())
        return {};
    const qint64 row = qint64(topRow()) + line;
    if (row >= rowCount())
        return {};
    return model()->index(int(row), 0, rootIndex());
}

void ListBox::keyboardSearch(const QString &search)
{
    if (rowCount() <= kLargestSearchedList)
        QAbstractItemView::keyboardSearch(search);
}

QModelIndex ListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    if (rows == 0)
        return {};
    // Without a caret the moves start just above the first line.
    const QModelIndex current = currentIndex();
    const qint64 row = current.isValid() ? current.row() : -1;
    const qint64 page = std::max(1, visibleRows() - 1);
    qint64 target = row;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
    case MoveLeft:
        target = row - 1;
        break;
    case MoveDown:
    case MoveNext:
    case MoveRight:
        target = row + 1;
        break;
    case MovePageUp:
        target = row - page;
        break;
    case MovePageDown:
        target = row + page;
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = rows - 1;
        break;
    }
    return model()->index(int(std::clamp<qint64>(target, 0, rows - 1)), 0, rootIndex());
}

// Rows are positioned relative to the viewport; the base class only needs offsets that stay
// consistent, and row offsets in pixels would overflow for long lists.
int ListBox::horizontalOffset() const
{
    return 0;
}

int ListBox::verticalOffset() const
{
    return 0;
}

bool ListBox::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void ListBox::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized();
    const int first = clampedRowAt(area.top());
    const int last = clampedRowAt(area.bottom());
    if (first < 0 || !selectionModel())
        return;
    const QItemSelection rows(model()->index(first, 0, rootIndex()),
                              model()->index(last, 0, rootIndex()));
    selectionModel()->select(rows, command);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection &selection) const
{
    const int top = topRow();
    const int bottom = top + visibleRows() - 1;
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex())
            continue;
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first <= last)
            region += QRect(0, (first - top) * m_itemHeight, viewport()->width(),
                            (last - first + 1) * m_itemHeight);
    }
    return region;
}

void ListBox::updateGeometries()
{
    // One scroll step is one row, so the scroll bar's int range covers every row a model has.
    const int rows = rowCount();
    const int shown = visibleRows();
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(std::max(1, shown));
    bar->setRange(0, std::max(0, rows - shown));
    QAbstractItemView::updateGeometries();
}

void ListBox::scrollContentsBy(int, int)
{
    viewport()->update();
}

void ListBox::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
    listBoxLinesMoved(*this);
}

void ListBox::reset()
{
    QAbstractItemView::reset();
    verticalScrollBar()->setValue(0);
    updateGeometries();
    viewport()->update();
    listBoxLinesMoved(*this);
}

void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    listBoxCaretMoved(*this, current);
}

void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    listBoxSelectionChanged(*this, selected, deselected);
}

void ListBox::setKeyHandler(std::function<void(int key)> keys)
{
    m_keys = std::move(keys);
}

void ListBox::setFocusHandler(std::function<void(Qt::FocusReason reason)> focus)
{
    m_focus = std::move(focus);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    m_pointerFocus = event->reason() == Qt::MouseFocusReason;
    QAbstractItemView::focusInEvent(event);
    if (m_focus)
        m_focus(event->reason());
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    static constexpr int kMoveKeys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                        Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    const bool moveKey =
        std::find(std::begin(kMoveKeys), std::end(kMoveKeys), event->key()) != std::end(kMoveKeys);
    if (m_keys && moveKey && !(event->modifiers() & Qt::AltModifier)) {
        m_keys(event->key());
        event->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    QAbstractItemView::keyPressEvent(event);
    // Focus from the Tab key puts the caret on a line without selecting it. A move key that
    // leaves the caret there (Home on the first line, End on the last) selects that line.
    if (moveKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        before.isValid() && currentIndex() == before && selectionModel() &&
        !selectionModel()->isSelected(before))
        selectionModel()->select(before, QItemSelectionModel::ClearAndSelect);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    // A press below the last line goes to the last line, as in the desktop's list boxes; the
    // base class would clear the selection.
    const QPoint pos = event->position().toPoint();
    const int rows = rowCount();
    if (rows > 0 && !indexAt(pos).isValid() && viewport()->rect().contains(pos)) {
        const int lastShown =
            int(std::min<qint64>(rows - 1, qint64(topRow()) + visibleRows() - 1) - topRow());
        const QPointF onLastLine(pos.x(), lastShown * m_itemHeight + m_itemHeight / 2);
        QMouseEvent moved(event->type(), onLastLine, event->globalPosition(), event->button(),
                          event->buttons(), event->modifiers(), event->pointingDevice());
        QAbstractItemView::mousePressEvent(&moved);
        event->setAccepted(moved.isAccepted());
        return;
    }
    QAbstractItemView::mousePressEvent(event);
}

void ListBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        viewport()->update();
    QAbstractItemView::changeEvent(event);
}

bool ListBox::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractItemView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.isValid() && lineWidth(text) > viewport()->width()) {
        // TABs set the columns in the list; in the tooltip two blanks part them.
        const QString shown = QString(text).replace(u'\t', QLatin1String("  ")).trimmed();
        QToolTip::showText(help->globalPos(), plainToolTip(shown), viewport(), visualRect(index));
    } else if (!toolTip().isEmpty()) {
        // Where no line is cut off, the list's own tooltip, which says what it holds.
        QToolTip::showText(help->globalPos(), toolTip(), viewport());
    } else {
        QToolTip::hideText();
    }
    return true;
}

const ListBox::Columns &ListBox::columns() const
{
    const QString line =
        model() ? model()->headerData(0, Qt::Horizontal, WidestLineRole).toString() : QString();
    const int width = viewport()->width();
    const int tab = std::max(1, tabStopPixels());
    if (line == m_columnsLine && font() == m_columnsFont && width == m_columnsWidth &&
        tab == m_columnsTab)
        return m_columns;
    m_columnsLine = line;
    m_columnsFont = font();
    m_columnsWidth = width;
    m_columnsTab = tab;
    m_columns = {font(), {}};
    if (line.isEmpty())
        return m_columns;

    const QStringList pieces = line.split(u'\t');
    const int room = width - 2 * kTextIndent; // as much free at the right as at the left
    // At the tab stops: each column at the stop after the widest piece before it.
    const QFontMetrics metrics(m_columns.font);
    std::vector<int> starts(std::size_t(pieces.size()), 0);
    for (qsizetype k = 1; k < pieces.size(); ++k) {
        const int end = starts[std::size_t(k - 1)] + metrics.horizontalAdvance(pieces[k - 1]);
        starts[std::size_t(k)] = (end / tab + 1) * tab;
    }
    if (pieces.size() < 2 || starts.back() + metrics.horizontalAdvance(pieces.back()) <= room) {
        m_columns.starts = std::move(starts);
        return m_columns;
    }
    // Closed up from the right edge, two blanks apart, none right of its tab stop; in a font
    // narrowed step by step until the first column keeps clear of the text before it.
    const std::vector<int> atStops = starts;
    QFont narrowed = m_columns.font;
    for (int stretch = 100; stretch >= kNarrowestStretch; --stretch) {
        narrowed.setStretch(stretch);
        const QFontMetrics narrow(narrowed);
        const int gap = narrow.horizontalAdvance(QLatin1String("  "));
        int next = room + gap;
        for (qsizetype k = pieces.size() - 1; k >= 1; --k) {
            next =
                std::min(atStops[std::size_t(k)], next - gap - narrow.horizontalAdvance(pieces[k]));
            starts[std::size_t(k)] = next;
        }
        const int lead =
            pieces.front().isEmpty() ? 0 : narrow.horizontalAdvance(pieces.front()) + gap;
        if (starts[1] >= lead || stretch == kNarrowestStretch) {
            if (stretch != 100)
                m_columns.font = narrowed;
            m_columns.starts = std::move(starts);
            break;
        }
    }
    return m_columns;
}

std::vector<int> ListBox::pieceStarts(const QString &text, const Columns &columns, int *end) const
{
    // Each TAB moves to the piece's column, or, past the columns (or for a piece wider than the
    // widest), to the next multiple of the tab stop after the text before it.
    const QFontMetrics metrics(columns.font);
    const int tab = std::max(1, tabStopPixels());
    std::vector<int> starts;
    int x = 0;
    for (const QStringView piece : QStringView(text).split(u'\t')) {
        if (!starts.empty()) {
            const std::size_t k = starts.size();
            x = k < columns.starts.size() ? std::max(columns.starts[k], x) : (x / tab + 1) * tab;
        }
        starts.push_back(x);
        x += metrics.horizontalAdvance(piece.toString());
    }
    if (end)
        *end = x;
    return starts;
}

int ListBox::lineWidth(const QString &text) const
{
    int end = 0;
    (void)pieceStarts(text, columns(), &end);
    return kTextIndent + end;
}

void ListBox::drawLine(QPainter &painter, const QRect &rowRect, const QString &text,
                       const Columns &columns) const
{
    const int baseline = rowRect.top() + QFontMetrics(columns.font).ascent();
    const std::vector<int> starts = pieceStarts(text, columns);
    std::size_t k = 0;
    for (const QStringView piece : QStringView(text).split(u'\t'))
        painter.drawText(rowRect.left() + kTextIndent + starts[k++], baseline, piece.toString());
}

void ListBox::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const int rows = rowCount();
    const int top = topRow();
    const int shown = std::min<qint64>(visibleRows(), qint64(rows) - top);
    const QPalette::ColorGroup group =
        isEnabled() ? (hasFocus() ? QPalette::Active : QPalette::Inactive) : QPalette::Disabled;
    const QModelIndex current = currentIndex();
    const Columns &lineColumns = columns();
    if (lineColumns.font != font())
        painter.setFont(lineColumns.font);
    for (int line = 0; line < shown; ++line) {
        const QModelIndex index = model()->index(top + line, 0, rootIndex());
        const QRect rowRect(0, line * m_itemHeight, viewport()->width(), m_itemHeight);
        const bool selected = selectionModel() && selectionModel()->isSelected(index);
        if (selected)
            painter.fillRect(rowRect, palette().brush(group, QPalette::Highlight));
        painter.setPen(
            palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        drawLine(painter, rowRect, index.data(Qt::DisplayRole).toString(), lineColumns);
        if (hasFocus() && index == current) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            // The style frames the caret only once a key moved the focus in this window; a list
            // that has the focus from the start or from the keyboard shows it at once.
            if (!m_pointerFocus)
                option.state |= QStyle::State_KeyboardFocusChange;
            option.rect = rowRect;
            option.backgroundColor =
                palette().color(group, selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }
}
