#pragma once
// The step lines of the chosen solution, made by row from the solver's step sequence: nothing is
// held per line, so a list of a billion lines opens at once.

#include "StepSequence.h"

#include <QAbstractListModel>
#include <cstdint>
#include <memory>

class StepListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit StepListModel(QObject *parent = nullptr);

    // Removes every line.
    void clear();
    // Shows `steps` (not null). Rows are ints: of a longer list the first INT_MAX lines are shown.
    void setSteps(std::unique_ptr<StepSequence> steps);
    // The whole step sequence, null while the list is empty.
    [[nodiscard]] const StepSequence *steps() const { return m_steps.get(); }
    // Counts the changes of the list: equal revisions mean the same steps, even where a new
    // sequence happens to take the address of an old one.
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    std::unique_ptr<StepSequence> m_steps;
    std::uint64_t m_revision = 0;
};
