/*
 * Builds the text to copy from a list: a selection gives the text of its first index with no
 * newline added, otherwise rows are fetched and joined up to the limit.
 */
#include "ListCopy.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>

QString listCopyText(const QAbstractItemView &list)
{
    QAbstractItemModel *model = list.model();
    if (!model)
        return {};
    const QItemSelectionModel *selection = list.selectionModel();
    if (selection && selection->hasSelection()) {
        const QModelIndexList selected = selection->selectedIndexes();
        return selected.isEmpty() ? QString() : selected.front().data(Qt::DisplayRole).toString();
    }
    const QModelIndex root = list.rootIndex();
    // fetchMore() may bring in a whole batch and pass the limit, so the row count is capped again
    // below.
    while (model->rowCount(root) < kMostCopiedLines && model->canFetchMore(root))
        model->fetchMore(root);
    const int rows = std::min(model->rowCount(root), kMostCopiedLines);
    QString text;
    for (int row = 0; row < rows; ++row) {
        text += model->index(row, 0, root).data(Qt::DisplayRole).toString();
        text += QLatin1Char('\n');
    }
    return text;
}
