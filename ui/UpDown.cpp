/*
 * Clicks on the arrows and the Up and Down keys caught in the edit all end in step(), which works
 * out the new position and writes it back. Once a stepper is set, step() hands the whole step to
 * it and touches neither m_position nor the edit. Both setters clamp, so m_position stays within
 * m_min..m_max. Typed text is not read before the next step, so until then position() can differ
 * from what the edit shows.
 */
#include "UpDown.h"

#include "UpDownStep.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cassert>

namespace {

QToolButton *makeArrow(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    // While an arrow is held down, clicked is emitted again and again, and each time makes one
    // step. Without focus of its own the button leaves the cursor in the edit.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), m_up(makeArrow(Qt::UpArrow, this)), m_down(makeArrow(Qt::DownArrow, this))
{
    setFocusPolicy(Qt::NoFocus);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::setRange(int min, int max)
{
    m_min = min;
    // std::clamp needs a lower bound that is not above the upper one; a range of 5 to 2 becomes 5
    // to 5. The buddy is not rewritten here, even if the position moves.
    m_max = std::max(min, max);
    m_position = std::clamp(m_position, m_min, m_max);
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_min, m_max);
    writeBuddy();
}

void UpDown::setBuddy(QLineEdit *edit)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = edit;
    if (m_buddy)
        m_buddy->installEventFilter(this);
    writeBuddy();
}

void UpDown::step(int delta)
{
    assert(delta == 1 || delta == -1);
    if (m_stepper) {
        m_stepper(delta);
        return;
    }
    m_position = steppedPosition(m_min, m_max, m_position,
                                 m_buddy ? m_buddy->text().toStdString() : std::string(), delta);
    writeBuddy();
}

void UpDown::setStepper(std::function<void(int delta)> stepper)
{
    m_stepper = std::move(stepper);
}

void UpDown::writeBuddy()
{
    const QString text = QString::number(m_position);
    // setText would move the cursor and drop the selection even for an equal text, so it is
    // skipped then.
    if (m_buddy && m_buddy->text() != text)
        m_buddy->setText(text);
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            step(key->key() == Qt::Key_Up ? +1 : -1);
            // Handled, so the edit does not see the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent *)
{
    // The up arrow takes the upper half, the down arrow the rest.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}
