#include "StepListModel.h"

#include "ListBox.h"
#include "ListLines.h"

#include <algorithm>
#include <limits>

StepListModel::StepListModel(QObject *parent) : QAbstractListModel(parent) {}

StepListModel::StepListModel(std::function<DiagramVolumes()> volumes, QObject *parent)
    : QAbstractListModel(parent), m_volumes(std::move(volumes))
{
}

void StepListModel::show(const StepSequence *steps)
{
    beginResetModel();
    m_steps = steps;
    m_widest.clear();
    if (steps && steps->size() > 0) {
        const CanState start = steps->state(0);
        const std::int32_t water = std::int32_t(std::int64_t(start.A) + start.B + start.C);
        const DiagramVolumes cans =
            m_volumes ? m_volumes() : DiagramVolumes{water, water, water, 1};
        m_widest = QString::fromStdString(stepLine(
            {std::min(cans.capA, water), std::min(cans.capB, water), std::min(cans.capC, water)}));
    }
    endResetModel();
}

QVariant StepListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == ListBox::WidestLineRole && orientation == Qt::Horizontal && section == 0)
        return m_widest;
    return QAbstractListModel::headerData(section, orientation, role);
}

int StepListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_steps)
        return 0;
    return int(std::min<std::uint64_t>(m_steps->size(), std::numeric_limits<int>::max()));
}

void StepListModel::setLines(std::function<std::string(std::uint64_t row)> line)
{
    m_line = std::move(line);
}

QVariant StepListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const auto row = std::uint64_t(index.row());
    return QString::fromStdString(m_line ? m_line(row) : stepLine(m_steps->state(row)));
}
