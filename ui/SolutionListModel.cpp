/*
 * Reads a list's lines by row, when a view asks for one. A read that throws puts the model into a
 * failed state, in which it serves cached lines and leaves the others empty until reset() ends
 * that state.
 */
#include "SolutionListModel.h"

#include <algorithm>
#include <exception>
#include <limits>

SolutionListModel::SolutionListModel(const SolutionLines &lines, QObject *parent)
    : QAbstractListModel(parent), m_lines(lines)
{
}

void SolutionListModel::reset()
{
    beginResetModel();
    m_failed = false;
    endResetModel();
}

int SolutionListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Rows are ints: 3,000,000,000 lines give 2,147,483,647 rows, where a plain cast would come
    // out negative.
    return int(std::min<std::uint64_t>(m_lines.rows(), std::numeric_limits<int>::max()));
}

QVariant SolutionListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (m_failed) {
        // After a failure only the lines read before it.
        const std::string *kept = m_lines.cachedLine(std::uint64_t(index.row()));
        return kept ? QVariant(QString::fromStdString(*kept)) : QVariant();
    }
    try {
        return QString::fromStdString(m_lines.line(std::uint64_t(index.row())));
    } catch (const std::exception &error) {
        // The view asked for this line, while it paints: the failure is told once, afterwards.
        m_failed = true;
        auto *self = const_cast<SolutionListModel *>(this);
        // Queued, so no slot runs inside the paint; the text is copied because the exception is
        // gone by then.
        QMetaObject::invokeMethod(
            self,
            [self, text = QString::fromLocal8Bit(error.what())] { emit self->readFailed(text); },
            Qt::QueuedConnection);
        return {};
    }
}
