#pragma once
// The solution list as a Qt model: the form's lines, read by row as a view asks for them, so a
// list of two billion lines opens at once with its true length and jumps anywhere in
// microseconds.

#include "SolutionLines.h"

#include <QAbstractListModel>

class SolutionListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Shows `lines`, which outlive the model; of a list longer than INT_MAX lines the first
    // INT_MAX are shown.
    explicit SolutionListModel(const SolutionLines &lines, QObject *parent = nullptr);

    // The lines changed: the views read them anew.
    void reset();

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

signals:
    // Reading lines failed with this text; lines not read by then stay empty until the next
    // reset.
    void readFailed(const QString &text);

private:
    const SolutionLines &m_lines;
    mutable bool m_failed = false;
};
