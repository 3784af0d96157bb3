#include "StepListModel.h"

#include "ListLines.h"

#include <algorithm>
#include <limits>

StepListModel::StepListModel(QObject *parent) : QAbstractListModel(parent) {}

void StepListModel::show(const StepSequence *steps)
{
    beginResetModel();
    m_steps = steps;
    endResetModel();
}

int StepListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_steps)
        return 0;
    return int(std::min<std::uint64_t>(m_steps->size(), std::numeric_limits<int>::max()));
}

QVariant StepListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QString::fromStdString(stepLine(m_steps->state(std::uint64_t(index.row()))));
}
