#pragma once
// Two arrow buttons bound to a line edit: each click, or the Up or Down key in the edit, moves
// the position by one within Min..Max, without wrapping, and writes it into the edit. Text typed
// into the edit is never limited; the next step starts from a typed number held within range.

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

class UpDown : public QWidget
{
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    // Any ints; a max below min is taken as min. The position is held within them.
    void setRange(int min, int max);
    [[nodiscard]] int minimum() const { return m_min; }
    [[nodiscard]] int maximum() const { return m_max; }
    void setPosition(int position);
    [[nodiscard]] int position() const { return m_position; }

    // Binds `edit`: it shows the position, written only when its text differs, so binding an
    // edit that already shows it changes nothing.
    void setBuddy(QLineEdit *edit);
    [[nodiscard]] QLineEdit *buddy() const { return m_buddy; }

    [[nodiscard]] QToolButton *upButton() const { return m_up; }
    [[nodiscard]] QToolButton *downButton() const { return m_down; }

    // Moves by `delta` (+1 or -1; asserted) from the buddy's number, or from the position when the
    // buddy holds no number, and writes the result into the buddy; with a stepper set, the
    // stepper takes the step instead (the form keeps the position then).
    void step(int delta);
    void setStepper(std::function<void(int delta)> stepper);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void writeBuddy();

    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    QLineEdit *m_buddy = nullptr;
    std::function<void(int delta)> m_stepper;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};
