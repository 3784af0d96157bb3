#include "SolutionListModel.h"

#include <exception>
#include <limits>

SolutionListModel::SolutionListModel(QObject *parent) : QAbstractListModel(parent) {}

void SolutionListModel::clear()
{
    beginResetModel();
    m_unread.reset();
    m_lines.clear();
    endResetModel();
}

void SolutionListModel::setSequence(std::unique_ptr<SolutionSequence> lines)
{
    QStringList first;
    m_unread = std::move(lines);
    try {
        readBatch(first);
    } catch (...) {
        m_unread.reset();
        throw;
    }
    beginResetModel();
    m_lines = std::move(first);
    endResetModel();
}

void SolutionListModel::readBatch(QStringList &into)
{
    // A row number is an int, so at most INT_MAX lines are listed.
    const qsizetype room = std::numeric_limits<int>::max() - m_lines.size() - into.size();
    for (qsizetype read = 0; m_unread && read < std::min<qsizetype>(kBatch, room); ++read) {
        std::optional<std::string> line = m_unread->next();
        if (!line)
            m_unread.reset();
        else
            into.push_back(QString::fromStdString(*line));
    }
    if (m_lines.size() + into.size() == std::numeric_limits<int>::max())
        m_unread.reset();
}

int SolutionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant SolutionListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_lines.at(index.row());
}

bool SolutionListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_unread != nullptr;
}

void SolutionListModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    QStringList more;
    try {
        readBatch(more);
    } catch (const std::exception &error) {
        // The view asked for these lines; nobody above it could catch this.
        m_unread.reset();
        emit readFailed(QString::fromLocal8Bit(error.what()));
    }
    if (more.isEmpty())
        return;
    const int first = int(m_lines.size());
    beginInsertRows({}, first, first + int(more.size()) - 1);
    m_lines.append(std::move(more));
    endInsertRows();
}
