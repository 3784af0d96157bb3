/*
 * Shows a scene of three cans as a prepared image and turns mouse and keyboard input into signals.
 * setCans stores the scene and renders it into m_image, paintEvent copies that image out, and a
 * resize or a changed pixel ratio renders it again. Three child buttons lie over the picture and
 * take focus and key presses, while the mouse falls through them to the view, which tells a tap
 * from a drag on release.
 */
#include "CansView.h"

#include "PainterCanvas.h"
#include "QtPaintValues.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <cmath>

namespace {

// A can as a control: it paints nothing of its own, the picture shows the can, but its focus
// frame; the mouse goes through it to the picture.
class CanButton final : public QAbstractButton
{
public:
    explicit CanButton(QWidget *parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setCheckable(false);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
};

} // namespace

CansView::CansView(QWidget *parent) : QWidget(parent)
{
    // The image covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Kannen"));
    for (const Can can : {Can::A, Can::B, Can::C}) {
        auto *button = new CanButton(this);
        button->setObjectName(QStringLiteral("canButton") + QChar(u'A' + int(can)));
        connect(button, &QAbstractButton::clicked, this, [this, can] { emit canPressed(can); });
        // The values of Can serve as array index and as offset from the letter A, so they have to
        // run 0, 1, 2.
        m_buttons[int(can)] = button;
    }
}

void CansView::setCans(const CansScene &scene)
{
    m_scene = scene;
    setAccessibleDescription(QString::fromStdString(scene.description));
    for (int i = 0; i < 3; ++i) {
        const QString label = QString::fromStdString(scene.labels[i]);
        m_buttons[i]->setAccessibleName(label);
        m_buttons[i]->setText(label);
    }
    render();
    update();
}

void CansView::render()
{
    const qreal ratio = devicePixelRatioF();
    // Rounding up covers the widget at fractional ratios: 217 logical pixels at 1.5 are 325.5 and
    // give 326. At least one pixel is kept, because a null image cannot be painted on.
    m_image = QImage(std::max(1, int(std::ceil(width() * ratio))),
                     std::max(1, int(std::ceil(height() * ratio))), QImage::Format_RGB32);
    // With the ratio set the painter works in logical pixels, so the scene is laid out by size()
    // and not by the image's size.
    m_image.setDevicePixelRatio(ratio);
    QPainter painter(&m_image);
    PainterCanvas canvas(painter);
    paintCans(canvas, toSize(size()), m_scene);
}

void CansView::paintEvent(QPaintEvent *)
{
    // A move to a screen of another scale need not resize the widget, so the ratio is compared at
    // paint time too.
    if (m_image.devicePixelRatio() != devicePixelRatioF())
        render();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image);
}

void CansView::resizeEvent(QResizeEvent *)
{
    // Each can's control over its third of the picture, where a tap finds it.
    const int column = width() / 3;
    // The division rounds down: a width of 217 gives three columns of 72.
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->setGeometry(i * column, 0, column, height());
    render();
}

void CansView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void CansView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedAt)
        return QWidget::mouseReleaseEvent(event);
    const QPoint from = *m_pressedAt;
    const QPoint to = event->position().toPoint();
    // Cleared before the signals, so a handler that comes back into this view finds no press
    // pending.
    m_pressedAt.reset();
    // With a drag distance of 10, a move of 4 across and 5 down sums to 9 and is a tap at the
    // press point; 6 and 4 sum to 10 and are a drag.
    if ((to - from).manhattanLength() < QApplication::startDragDistance())
        emit tapped(from);
    else
        emit dragged(from, to);
}
