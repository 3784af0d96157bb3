#pragma once
// A line edit too narrow for its text shows the whole text as a tooltip.

#include <QObject>

class QLineEdit;

class CutOffToolTip : public QObject
{
    Q_OBJECT
public:
    explicit CutOffToolTip(QObject *parent = nullptr);

    // Shows the tooltip for `edit` from now on.
    void watch(QLineEdit *edit);

    // Whether `edit` is too narrow to show all of its text.
    [[nodiscard]] static bool isCutOff(const QLineEdit &edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
