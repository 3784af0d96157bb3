#include "ListBox.h"

#include "PlainToolTip.h"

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
}

void ListBox::reset()
{
    QAbstractItemView::reset();
    verticalScrollBar()->setValue(0);
    updateGeometries();
    viewport()->update();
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

int ListBox::lineWidth(const QString &text) const
{
    const QFontMetrics metrics = fontMetrics();
    const int tab = std::max(1, tabStopPixels());
    int x = 0;
    bool first = true;
    for (const QStringView piece : QStringView(text).split(u'\t')) {
        if (!first)
            x = (x / tab + 1) * tab;
        first = false;
        x += metrics.horizontalAdvance(piece.toString());
    }
    return kTextIndent + x;
}

void ListBox::drawLine(QPainter &painter, const QRect &rowRect, const QString &text) const
{
    // Each TAB moves the pen to the next multiple of the tab stop after it, counted from the
    // text's start.
    const QFontMetrics metrics = fontMetrics();
    const int tab = std::max(1, tabStopPixels());
    const int baseline = rowRect.top() + metrics.ascent();
    int x = 0;
    bool first = true;
    for (const QStringView piece : QStringView(text).split(u'\t')) {
        if (!first)
            x = (x / tab + 1) * tab;
        first = false;
        painter.drawText(rowRect.left() + kTextIndent + x, baseline, piece.toString());
        x += metrics.horizontalAdvance(piece.toString());
    }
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
    for (int line = 0; line < shown; ++line) {
        const QModelIndex index = model()->index(top + line, 0, rootIndex());
        const QRect rowRect(0, line * m_itemHeight, viewport()->width(), m_itemHeight);
        const bool selected = selectionModel() && selectionModel()->isSelected(index);
        if (selected)
            painter.fillRect(rowRect, palette().brush(group, QPalette::Highlight));
        painter.setPen(
            palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        drawLine(painter, rowRect, index.data(Qt::DisplayRole).toString());
        if (hasFocus() && index == current) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rowRect;
            option.backgroundColor =
                palette().color(group, selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }
}
