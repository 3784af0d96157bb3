#pragma once
// The lines of the solution list, read from the search on demand: a first batch when a new
// search is set, more whenever the view reaches the last line read, so a list of any length
// opens at once.

#include "SolutionSearch.h"

#include <QAbstractListModel>
#include <QStringList>
#include <memory>

class SolutionListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Lines read per batch: more than a list box shows, little enough to read within a frame.
    static constexpr int kBatch = 256;

    explicit SolutionListModel(QObject *parent = nullptr);

    // Removes every line.
    void clear();
    // Shows the lines of `lines` (not null), reading the first batch at once.
    void setSequence(std::unique_ptr<SolutionSequence> lines);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // Reading further lines failed with this text; the list keeps the lines it has.
    void readFailed(const QString &text);

private:
    void readBatch(QStringList &into);

    std::unique_ptr<SolutionSequence> m_unread; // null once every line is read
    QStringList m_lines;
};
