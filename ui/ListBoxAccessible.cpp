/*
 * Presents a list box to Qt's accessibility layer as a list whose children are the rows on screen.
 * A child index counts from the top row, while m_lines keys the items by model row, so scrolling
 * changes an item's index but not the item. line() makes items on demand; QAccessible's cache owns
 * them and m_lines holds their ids. forgetLines() and the pruning in line() delete them, so a
 * pointer from line() is for immediate use. The list reports its changes through
 * listBoxCaretMoved() and the two functions after it, which send nothing while accessibility is
 * inactive.
 */
#include "ListBoxAccessible.h"

#include "ListBox.h"

#include <QAccessibleEvent>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace {

// One line of a list box, by its row; it reads what it says from the list each time it is asked.
// Pressed, it is chosen, as a click chooses it.
class ListLineAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ListLineAccessible(ListBox *list, int row) : m_list(list), m_row(row) {}

    [[nodiscard]] int row() const { return m_row; }
    [[nodiscard]] const ListBox *list() const { return m_list; }

    [[nodiscard]] bool isValid() const override
    {
        // m_list turns null when the list is destroyed, and the model may shrink to m_row or below
        // while a client still holds the item; either makes it invalid.
        return m_list && m_list->model() && m_row < m_list->model()->rowCount();
    }
    [[nodiscard]] QObject *object() const override { return nullptr; }
    [[nodiscard]] QWindow *window() const override
    {
        return m_list ? m_list->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_list);
    }
    [[nodiscard]] QAccessibleInterface *child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    [[nodiscard]] QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        // A table of columns reads each cell after its heading: "Kanne A 11, Kanne B 6, …".
        const QAbstractItemModel *model = m_list->model();
        if (model->columnCount() > 1) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->headerData(column, Qt::Horizontal).toString() + u' ' +
                             model->index(m_row, column).data().toString();
            return cells.join(QLatin1String(", "));
        }
        // The columns the TABs set are two blanks apart, as in the list's tooltip.
        return index()
            .data(Qt::DisplayRole)
            .toString()
            .replace(u'\t', QLatin1String("  "))
            .trimmed();
    }
    void setText(QAccessible::Text, const QString &) override {}

    [[nodiscard]] QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect() is in viewport coordinates, whereas assistive technology expects screen
        // coordinates.
        const QRect shown = m_list->visualRect(index());
        return QRect(m_list->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    [[nodiscard]] QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString &action) override
    {
        if (action != QAccessibleActionInterface::pressAction() || !isValid())
            return;
        m_list->setFocus(Qt::OtherFocusReason);
        if (QItemSelectionModel *selection = m_list->selectionModel())
            selection->select(index(), QItemSelectionModel::ClearAndSelect);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString &) const override { return {}; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        const QItemSelectionModel *selection = m_list->selectionModel();
        state.selected = selection && selection->isSelected(index());
        state.focused = m_list->hasFocus() && m_list->currentIndex() == index();
        const int top = m_list->topRow();
        // With top 10 and 5 visible rows, rows 10 to 14 count as shown; row 15 is reported
        // offscreen though its item may still exist.
        if (m_row < top || m_row >= top + m_list->visibleRows()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    // Dereferences list and model unchecked, so callers test isValid() first.
    [[nodiscard]] QModelIndex index() const { return m_list->model()->index(m_row, 0); }

    QPointer<ListBox> m_list;
    int m_row;
};

// The list's interface, where assistive technology is listening.
ListBoxAccessible *listInterface(ListBox &list)
{
    // Asking for the interface would create it, so an inactive accessibility layer is ruled out
    // first. The cast yields null where listBoxInterface() is not installed and Qt supplies its
    // generic widget interface.
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<ListBoxAccessible *>(QAccessible::queryAccessibleInterface(&list));
}

void tell(QAccessibleInterface *line, QAccessible::Event type)
{
    // line() gives null for a row off screen; no event goes out then.
    if (!line)
        return;
    QAccessibleEvent event(line, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ListBoxAccessible::ListBoxAccessible(ListBox *list) : QAccessibleWidget(list, QAccessible::List) {}

ListBoxAccessible::~ListBoxAccessible()
{
    // QAccessible's cache, not m_lines, owns the items, so they would outlive the list's interface
    // unless deleted here.
    forgetLines();
}

ListBox *ListBoxAccessible::list() const
{
    return static_cast<ListBox *>(widget());
}

QAccessible::State ListBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

int ListBoxAccessible::childCount() const
{
    const ListBox *box = list();
    const qint64 rows = box->model() ? box->model()->rowCount() : 0;
    // 100 rows with top 95 and 10 visible give 5 children. A model that shrank to 3 rows while the
    // top is still 10 gives -7, held to 0.
    return int(std::clamp<qint64>(rows - box->topRow(), 0, box->visibleRows()));
}

QAccessibleInterface *ListBoxAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return line(list()->topRow() + index);
}

QAccessibleInterface *ListBoxAccessible::line(int row) const
{
    const int top = list()->topRow();
    if (row < top || row - top >= childCount())
        return nullptr;
    // Reusing the registered item keeps one id per row for as long as it is cached; value() gives
    // 0, never a valid id, for a row without one.
    if (const QAccessible::Id id = m_lines.value(row))
        return QAccessible::accessibleInterface(id);
    // Lines scrolled away go once they are many, so the items stay as few as the lines shown.
    if (m_lines.size() > 2 * (childCount() + 8)) {
        // With 20 lines on screen this starts above 56 items and keeps just the rows on screen.
        // Pointers handed out earlier for the other rows are no longer valid afterwards.
        for (auto it = m_lines.begin(); it != m_lines.end();) {
            if (it.key() < top || it.key() - top >= childCount()) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = m_lines.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Registering hands ownership to QAccessible, hence deleteAccessibleInterface() instead of a
    // plain delete.
    auto *item = new ListLineAccessible(list(), row);
    m_lines.insert(row, QAccessible::registerAccessibleInterface(item));
    return item;
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const ListLineAccessible *>(child);
    // Items of another list box, and rows whose item was dropped, are no children here.
    if (!item || item->list() != list() || !m_lines.contains(item->row()))
        return -1;
    const int index = item->row() - list()->topRow();
    return index >= 0 && index < childCount() ? index : -1;
}

QAccessibleInterface *ListBoxAccessible::childAt(int x, int y) const
{
    const ListBox *box = list();
    const QModelIndex at = box->indexAt(box->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? line(at.row()) : nullptr;
}

QAccessibleInterface *ListBoxAccessible::focusChild() const
{
    const ListBox *box = list();
    const QModelIndex current = box->currentIndex();
    return box->hasFocus() && current.isValid() ? line(current.row()) : nullptr;
}

void ListBoxAccessible::forgetLines()
{
    // The map is emptied before the first deletion, so a lookup made meanwhile cannot find the id
    // of a deleted item.
    const QHash<int, QAccessible::Id> lines = std::exchange(m_lines, {});
    for (const QAccessible::Id id : lines)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *listBoxInterface(const QString &className, QObject *object)
{
    // Qt also offers the names of base classes, so a class derived from ListBox gets here too.
    // Null leaves the object to other factories.
    if (className == QLatin1String("ListBox") && object && object->isWidgetType())
        return new ListBoxAccessible(static_cast<ListBox *>(object));
    return nullptr;
}

void listBoxCaretMoved(ListBox &list, const QModelIndex &current)
{
    ListBoxAccessible *iface = listInterface(list);
    if (iface && current.isValid() && list.hasFocus())
        tell(iface->line(current.row()), QAccessible::Focus);
}

void listBoxSelectionChanged(ListBox &list, const QItemSelection &selected,
                             const QItemSelection &deselected)
{
    ListBoxAccessible *iface = listInterface(list);
    if (!iface)
        return;
    QAccessible::State selection;
    // In a state change event a set bit names the state that changed, not its new value, so one
    // mask serves both loops; the listener reads the new value from state().
    selection.selected = true;
    for (const QModelIndex &index : deselected.indexes()) {
        if (QAccessibleInterface *line = iface->line(index.row())) {
            QAccessibleStateChangeEvent event(line, selection);
            QAccessible::updateAccessibility(&event);
        }
    }
    for (const QModelIndex &index : selected.indexes()) {
        if (QAccessibleInterface *line = iface->line(index.row())) {
            QAccessibleStateChangeEvent event(line, selection);
            QAccessible::updateAccessibility(&event);
            tell(line, QAccessible::Selection);
        }
    }
}

void listBoxLinesMoved(ListBox &list)
{
    if (ListBoxAccessible *iface = listInterface(list)) {
        // Items are dropped before the event, so a listener that asks for children in reply gets
        // newly made ones.
        iface->forgetLines();
        QAccessibleEvent event(&list, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&event);
    }
}
