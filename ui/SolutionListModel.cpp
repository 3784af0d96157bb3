#include "SolutionListModel.h"

#include "ListLines.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <limits>

SolutionListModel::SolutionListModel(QObject *parent) : QAbstractListModel(parent) {}

void SolutionListModel::clear()
{
    beginResetModel();
    m_search = nullptr;
    m_rows = 0;
    m_noSolution = false;
    m_failed = false;
    m_blocks.clear();
    m_cursor.reset();
    endResetModel();
}

void SolutionListModel::setSearch(Search search)
{
    assert(search);
    // Counted before the model changes, so a search that fails leaves the list as it was.
    const std::uint64_t count = search()->skip(UINT64_MAX);
    beginResetModel();
    m_search = std::move(search);
    m_noSolution = count == 0;
    m_rows =
        m_noSolution ? 1 : int(std::min<std::uint64_t>(count, std::numeric_limits<int>::max()));
    m_failed = false;
    m_blocks.clear();
    m_cursor.reset();
    endResetModel();
}

int SolutionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

SolutionListModel::Block SolutionListModel::readBlock(int first) const
{
    // Reading on from the last block costs nothing; anywhere else a new search skips there.
    const auto from = std::uint64_t(first);
    if (!m_cursor || m_cursorRow > from) {
        m_cursor = m_search();
        m_cursorRow = 0;
    }
    m_cursorRow += m_cursor->skip(from - m_cursorRow);
    Block block{first, {}, 0};
    const int wanted = std::min(kBlockRows, m_rows - first);
    while (block.lines.size() < wanted) {
        const std::optional<Solution> solution = m_cursor->next();
        if (!solution)
            break;
        ++m_cursorRow;
        block.lines.push_back(QString::fromStdString(solutionLine(*solution)));
    }
    return block;
}

const SolutionListModel::Block *SolutionListModel::blockOf(int row) const
{
    const int first = row - row % kBlockRows;
    auto found = std::find_if(m_blocks.begin(), m_blocks.end(),
                              [first](const Block &block) { return block.first == first; });
    if (found == m_blocks.end()) {
        if (m_failed)
            return nullptr;
        Block block = readBlock(first);
        if (int(m_blocks.size()) < kCachedBlocks) {
            m_blocks.push_back(std::move(block));
            found = m_blocks.end() - 1;
        } else {
            found = std::min_element(
                m_blocks.begin(), m_blocks.end(),
                [](const Block &x, const Block &y) { return x.lastUse < y.lastUse; });
            *found = std::move(block);
        }
    }
    found->lastUse = ++m_uses;
    return &*found;
}

QVariant SolutionListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (m_noSolution)
        return QString::fromUtf8(kNoSolutionLine.data(), qsizetype(kNoSolutionLine.size()));
    try {
        const Block *block = blockOf(index.row());
        if (!block)
            return {};
        return block->lines.value(index.row() - block->first);
    } catch (const std::exception &error) {
        // The view asked for this line, while it paints: the failure is told once, afterwards.
        m_failed = true;
        m_cursor.reset();
        auto *self = const_cast<SolutionListModel *>(this);
        QMetaObject::invokeMethod(
            self,
            [self, text = QString::fromLocal8Bit(error.what())] { emit self->readFailed(text); },
            Qt::QueuedConnection);
        return {};
    }
}

std::optional<int> SolutionListModel::rowOf(const CanState &target) const
{
    if (m_noSolution)
        return std::nullopt;
    int first = 0;
    int last = m_rows; // the row lies in [first, last)
    while (first < last) {
        const int middle = first + (last - first) / 2;
        const std::optional<CanState> state =
            readSolutionTarget(data(index(middle), Qt::DisplayRole).toString().toStdString());
        if (!state)
            return std::nullopt; // reading failed
        if (*state == target)
            return middle;
        const bool before = state->A > target.A || (state->A == target.A && state->B > target.B);
        if (before)
            first = middle + 1;
        else
            last = middle;
    }
    return std::nullopt;
}
