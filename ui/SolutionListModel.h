#pragma once
// The lines of the solution list, read from the search by row: the list is counted once when it
// is set, and a row is read by skipping a search to it, so a list of two billion lines opens at
// once with its true length and jumps anywhere in microseconds. Only a few blocks of lines
// around the rows last shown are kept.

#include "CanState.h"
#include "SolutionSearch.h"

#include <QAbstractListModel>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SolutionListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Makes the list anew from its start; called once per block of rows read far from the last.
    using Search = std::function<std::unique_ptr<SolutionSequence>()>;

    // Lines read at once: more than a list box shows, little enough to read within a frame.
    static constexpr int kBlockRows = 64;
    // Blocks kept, the least recently read dropped first.
    static constexpr int kCachedBlocks = 4;

    explicit SolutionListModel(QObject *parent = nullptr);

    // Removes every line.
    void clear();
    // Shows the list that `search` makes (never a null sequence), counting it at once. A list
    // without solutions shows the one line kNoSolutionLine; of a list longer than INT_MAX lines
    // the first INT_MAX are shown.
    void setSearch(Search search);

    // The row of the line for `target`, if the list shows one. The lines are ordered by A
    // falling, then B falling, so a few reads find it in any list.
    [[nodiscard]] std::optional<int> rowOf(const CanState &target) const;
    // The list holds the one line kNoSolutionLine.
    [[nodiscard]] bool isWithoutSolution() const { return m_noSolution; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

signals:
    // Reading lines failed with this text; lines not read by then stay empty.
    void readFailed(const QString &text);

private:
    struct Block
    {
        int first = 0;
        QStringList lines;
        std::uint64_t lastUse = 0;
    };

    // The cached block of `row`, read first if need be; null once reading has failed.
    [[nodiscard]] const Block *blockOf(int row) const;
    [[nodiscard]] Block readBlock(int first) const;

    Search m_search;
    int m_rows = 0;
    bool m_noSolution = false;
    // The cache, whether reading it failed, and the search that read it last, left where it stopped
    // for reading on.
    mutable bool m_failed = false;
    mutable std::vector<Block> m_blocks;
    mutable std::unique_ptr<SolutionSequence> m_cursor;
    mutable std::uint64_t m_cursorRow = 0;
    mutable std::uint64_t m_uses = 0;
};
