#pragma once
// The small picture of the three cans in the game panel, drawn with the diagram's canvas. A tap
// or a click on the picture, and a can dragged onto another, are handed on; each can is also a
// control of its own, named with its content and pressed from the keyboard (Space), for the
// keyboard and assistive technology.

#include "CanState.h"
#include "Pour.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class CansView : public QWidget
{
    Q_OBJECT
public:
    explicit CansView(QWidget *parent = nullptr);

    // Shows the cans of `caps` holding `state`; with `reachedGoal`, the game is won and the
    // cans that hold that volume are framed; `chosen` is the can chosen first. `labels` name
    // the cans as controls.
    void setCans(const Capacities &caps, const CanState &state,
                 std::optional<std::int32_t> reachedGoal = {}, std::optional<Can> chosen = {},
                 const std::array<QString, 3> &labels = {});
    [[nodiscard]] const QImage &image() const { return m_image; }
    // The control of can `can`.
    [[nodiscard]] QAbstractButton *canButton(Can can) const { return m_buttons[int(can)]; }

signals:
    // A press and release at `point` of the picture, within a few pixels.
    void tapped(QPoint point);
    // A press at `from` released at `to`, further off.
    void dragged(QPoint from, QPoint to);
    // A can's control pressed from the keyboard or by assistive technology.
    void canPressed(Can can);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();

    Capacities m_caps;
    CanState m_state{1, 0, 0};
    std::optional<std::int32_t> m_reachedGoal;
    std::optional<Can> m_chosen;
    QImage m_image;
    std::array<QAbstractButton *, 3> m_buttons{};
    std::optional<QPoint> m_pressedAt;
};
