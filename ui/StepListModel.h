#pragma once
// The step lines as a Qt model, made by row from a step sequence that the form holds: nothing is
// kept per line, so a list of a billion lines opens at once.

#include "StepSequence.h"

#include <QAbstractListModel>

class StepListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit StepListModel(QObject *parent = nullptr);

    // Shows `steps` (null for none), which stays alive until the next call. Rows are ints: of a
    // longer list the first INT_MAX lines are shown.
    void show(const StepSequence *steps);
    [[nodiscard]] const StepSequence *steps() const { return m_steps; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    const StepSequence *m_steps = nullptr;
};
