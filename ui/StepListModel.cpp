#include "StepListModel.h"

#include <algorithm>
#include <cassert>
#include <limits>

StepListModel::StepListModel(QObject *parent) : QAbstractListModel(parent) {}

void StepListModel::clear()
{
    beginResetModel();
    m_steps.reset();
    ++m_revision;
    endResetModel();
}

void StepListModel::setSteps(std::unique_ptr<StepSequence> steps)
{
    assert(steps);
    beginResetModel();
    m_steps = std::move(steps);
    ++m_revision;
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
