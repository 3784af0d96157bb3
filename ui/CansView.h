#pragma once
// The small picture of the three cans in the game panel, drawn with the diagram's canvas.

#include "CanState.h"
#include "Pour.h"

#include <QImage>
#include <QWidget>

class CansView : public QWidget
{
    Q_OBJECT
public:
    explicit CansView(QWidget *parent = nullptr);

    // Shows the cans of `caps` holding `state`.
    void setCans(const Capacities &caps, const CanState &state);
    [[nodiscard]] const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();

    Capacities m_caps;
    CanState m_state{1, 0, 0};
    QImage m_image;
};
