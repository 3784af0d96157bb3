#pragma once
// The finder's table: a list box of rows (it lays out, paints and hit-tests only the rows on
// screen, so 10^8 rows open and scroll at once in little memory, where a QTableView keeps data
// per row and its height in pixels overflows) with the model's columns side by side, each row's
// number at the left and a head above the columns. Rows are chosen as in a table: several with
// Shift and Ctrl, from any distance; Enter or a double click on a row activates it, and Tab leaves
// the table.

#include "ListBox.h"

class PuzzleRowsHeader;

class PuzzleRowsView : public ListBox
{
    Q_OBJECT
public:
    explicit PuzzleRowsView(QWidget *parent = nullptr);

    // The head above the columns.
    [[nodiscard]] QWidget *header() const;
    // Where column `column` lies across the viewport (and the head): 0 the row numbers, then the
    // model's columns from 1. Every column is at least as wide as its head where there is room;
    // what is left is shared out evenly.
    [[nodiscard]] std::pair<int, int> columnSpan(int column) const;

signals:
    // Enter on the current row, or a double click on a row.
    void rowActivated(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateGeometries() override;
    void changeEvent(QEvent *event) override;

private:
    friend class PuzzleRowsHeader;
    [[nodiscard]] int columnCount() const;
    [[nodiscard]] int headerHeight() const;
    // The row at viewport y, among the rows shown; -1 without rows.
    [[nodiscard]] int rowAt(int y) const;
    void selectRows(int first, int last, QItemSelectionModel::SelectionFlags command);

    PuzzleRowsHeader *m_header = nullptr;
    // Where Shift extends a choice from: the row the caret was on before Shift was held.
    int m_anchor = -1;
    bool m_extending = false;
};
