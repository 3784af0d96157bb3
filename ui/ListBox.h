#pragma once
// A list box of one-line texts in rows of one fixed height that shows whole rows only and sets a
// TAB in a line to the next tab stop. Every step of layout, painting and hit testing looks at the
// visible rows alone, so a model of any row count opens and scrolls at once; QListView keeps
// layout data per row (about 0.7 s and 78 MB for ten million rows).

#include <QAbstractItemView>
#include <QFont>

#include <functional>
#include <vector>

class ListBox : public QAbstractItemView
{
    Q_OBJECT
public:
    // Where a model's headerData(0, Qt::Horizontal, WidestLineRole) gives a line whose every
    // piece between TABs is as wide as the widest of its lines there, the list keeps each column
    // at one x for all lines: at the tab stop after the widest piece before it. Where those
    // columns would run past the list's right edge, they close up to two blanks apart, and
    // where even that is too wide, the text narrows until the widest line fits.
    static constexpr int WidestLineRole = Qt::UserRole + 1;

    explicit ListBox(QWidget *parent = nullptr);

    // Height of one row in pixels, >= 1.
    void setItemHeight(int pixels);
    [[nodiscard]] int itemHeight() const { return m_itemHeight; }

    // The one tab-stop interval, in dialog units: a quarter of the font's average character
    // width, the width averaged over the 52 letters a-z and A-Z.
    void setTabWidth(int dialogUnits);
    [[nodiscard]] int tabWidth() const { return m_tabWidth; }
    [[nodiscard]] int tabStopPixels() const;

    // Where the list's choice is kept elsewhere (the form): the move keys (Up, Down, PageUp,
    // PageDown, Home, End, without Alt) go to `keys` instead of moving the caret, and `focus`
    // hears each focus the list takes, after the list has taken it.
    void setKeyHandler(std::function<void(int key)> keys);
    void setFocusHandler(std::function<void(Qt::FocusReason reason)> focus);

    // Whole rows that fit into the viewport; partial rows are never drawn.
    [[nodiscard]] int visibleRows() const;
    // The row shown at the top, the value of the vertical scroll bar.
    [[nodiscard]] int topRow() const;

    [[nodiscard]] QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QModelIndex indexAt(const QPoint &point) const override;
    void keyboardSearch(const QString &search) override;

protected:
    [[nodiscard]] QModelIndex moveCursor(CursorAction cursorAction,
                                         Qt::KeyboardModifiers modifiers) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A line that the list cuts off shows its whole text as a tooltip; elsewhere the list's own
    // tooltip shows, if it has one.
    bool viewportEvent(QEvent *event) override;

protected slots:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    // Both tell assistive technology too.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

public slots:
    void reset() override;

private:
    [[nodiscard]] int rowCount() const;
    // The row under viewport y, held to the visible rows that exist; -1 without rows.
    [[nodiscard]] int clampedRowAt(int y) const;
    // Where the pieces of the lines start, from the text's left, and the font they are drawn in.
    struct Columns
    {
        QFont font;
        std::vector<int> starts; // empty: each TAB goes to the next tab stop
    };
    // The columns for the model's widest line at the viewport's width (made anew only when one
    // of them, the font or the tab stop changed).
    [[nodiscard]] const Columns &columns() const;
    // Where each piece of `text` starts, from the text's left; and the end of the last one.
    [[nodiscard]] std::vector<int> pieceStarts(const QString &text, const Columns &columns,
                                               int *end = nullptr) const;
    void drawLine(QPainter &painter, const QRect &rowRect, const QString &text,
                  const Columns &columns) const;
    // How far the text of a line reaches from the row's left edge, TABs set.
    [[nodiscard]] int lineWidth(const QString &text) const;

    std::function<void(int key)> m_keys;
    std::function<void(Qt::FocusReason reason)> m_focus;
    bool m_pointerFocus = false; // the focus came from a click, which shows no caret frame
    int m_itemHeight = 14;
    int m_tabWidth = 32; // dialog units; eight average characters, the list control's default
    // columns() as last made, and what it was made for.
    mutable Columns m_columns;
    mutable QString m_columnsLine;
    mutable QFont m_columnsFont;
    mutable int m_columnsWidth = -1;
    mutable int m_columnsTab = -1;
};
