#pragma once
// The small picture of the three cans in the game panel, drawn with the diagram's canvas. A tap
// or a click on the picture, and a can dragged onto another, are handed on; each can is also a
// control of its own, named with its content and pressed from the keyboard (Space), for the
// keyboard and assistive technology.

#include "CansPicture.h"
#include "Pour.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

class CansView : public QWidget
{
    Q_OBJECT
public:
    explicit CansView(QWidget *parent = nullptr);

    // Shows `scene`: its picture, its description and each can's control named with its label.
    void setCans(const CansScene &scene);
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

    CansScene m_scene;
    QImage m_image;
    std::array<QAbstractButton *, 3> m_buttons{};
    std::optional<QPoint> m_pressedAt;
};
