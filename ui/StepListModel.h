#pragma once
// The step lines as a Qt model, made by row from a step sequence that the form holds: nothing is
// kept per line, so a list of a billion lines opens at once.

#include "StepSequence.h"

#include <QAbstractListModel>
#include <functional>
#include <string>

class StepListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit StepListModel(QObject *parent = nullptr);
    // `widestLine` gives, when steps are shown, the line no step line is wider than in any
    // column (the form's widest step line), so ListBox lines the columns up for them; without it
    // the list has no widest line.
    explicit StepListModel(std::function<std::string()> widestLine, QObject *parent = nullptr);

    // Shows `steps` (null for none), which stays alive until the next call. Rows are ints: of a
    // longer list the first INT_MAX lines are shown.
    void show(const StepSequence *steps);
    [[nodiscard]] const StepSequence *steps() const { return m_steps; }
    // Where another says what a line is (the form: a played step names its pour): `line` gives
    // the line of a row; without it a line is the step's state.
    void setLines(std::function<std::string(std::uint64_t row)> line);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    // ListBox::WidestLineRole: the widest line, as given when the steps were shown.
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    std::function<std::string()> m_widestLine;
    std::function<std::string(std::uint64_t row)> m_line;
    const StepSequence *m_steps = nullptr;
    QString m_widest;
};
