#pragma once
// A list box as assistive technology sees it: a list named by its caption, whose items are the
// lines on screen, each with its text as the list shows it, the chosen line selected and the
// caret focused. Only the lines on screen are objects, so a list of two billion lines costs what
// a list of three does. ListBox tells of its changes through the functions below.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

class ListBox;
class QItemSelection;
class QModelIndex;

class ListBoxAccessible : public QAccessibleWidget
{
public:
    explicit ListBoxAccessible(ListBox *list);
    ~ListBoxAccessible() override;

    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::List; }
    [[nodiscard]] QAccessible::State state() const override;
    // The lines on screen, from the top one.
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override;
    // The caret's line, while the list has the focus.
    [[nodiscard]] QAccessibleInterface *focusChild() const override;

    // Line `row` as an item while it is on screen, else null.
    [[nodiscard]] QAccessibleInterface *line(int row) const;
    // The lines are others now (a new list): their items go. Scrolled away, an item stays
    // until the items are many.
    void forgetLines();

private:
    [[nodiscard]] ListBox *list() const;

    mutable QHash<int, QAccessible::Id> m_lines; // row -> item, for the rows on screen
};

// The factory that makes a ListBox a list (for QAccessible::installFactory).
[[nodiscard]] QAccessibleInterface *listBoxInterface(const QString &className, QObject *object);

// What ListBox tells: its caret moved to `current`; lines were chosen or given up; its lines
// changed.
void listBoxCaretMoved(ListBox &list, const QModelIndex &current);
void listBoxSelectionChanged(ListBox &list, const QItemSelection &selected,
                             const QItemSelection &deselected);
void listBoxLinesMoved(ListBox &list);
