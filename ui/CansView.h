#pragma once
// The small picture of the three cans in the game panel, drawn with the diagram's canvas.

#include "CanState.h"
#include "Pour.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>

class CansView : public QWidget
{
    Q_OBJECT
public:
    explicit CansView(QWidget *parent = nullptr);

    // Shows the cans of `caps` holding `state`; with `reachedGoal`, the game is won and the
    // cans that hold that volume are framed.
    void setCans(const Capacities &caps, const CanState &state,
                 std::optional<std::int32_t> reachedGoal = {});
    [[nodiscard]] const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();

    Capacities m_caps;
    CanState m_state{1, 0, 0};
    std::optional<std::int32_t> m_reachedGoal;
    QImage m_image;
};
