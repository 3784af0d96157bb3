/*
 * Makes a step's line when a view asks for it, by the function from setLines() or else from the
 * state in the sequence given to show(). The widest line is fetched once per show(), inside the
 * model reset, so a view that measures its columns after the reset gets the new one from
 * headerData().
 */
#include "StepListModel.h"

#include "ListBox.h"
#include "ListLines.h"

#include <algorithm>
#include <limits>

StepListModel::StepListModel(QObject *parent) : QAbstractListModel(parent) {}

StepListModel::StepListModel(std::function<std::string()> widestLine, QObject *parent)
    : QAbstractListModel(parent), m_widestLine(std::move(widestLine))
{
}

void StepListModel::show(const StepSequence *steps)
{
    beginResetModel();
    m_steps = steps;
    m_widest = m_widestLine ? QString::fromStdString(m_widestLine()) : QString();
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
    // m_steps is not null here: without steps rowCount() is 0, and checkIndex() has refused the
    // index.
    const auto row = std::uint64_t(index.row());
    return QString::fromStdString(m_line ? m_line(row) : stepLine(m_steps->state(row)));
}
