#pragma once
// The step lines of the chosen solution, read by row from the solver's step list: nothing is
// held per line, so a list of a billion lines opens at once.

#include "StepLines.h"

#include <QAbstractListModel>
#include <memory>

class StepListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit StepListModel(QObject *parent = nullptr);

    // Removes every line.
    void clear();
    // Shows `steps` (not null). Rows are ints: of a longer list the first INT_MAX lines are shown.
    void setSteps(std::unique_ptr<StepLines> steps);
    // The whole step list, null while the list is empty.
    [[nodiscard]] const StepLines *steps() const { return m_steps.get(); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    std::unique_ptr<StepLines> m_steps;
};
