#include "CansView.h"

#include "CansPicture.h"
#include "GameTexts.h"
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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Kannen"));
    for (const Can can : {Can::A, Can::B, Can::C}) {
        auto *button = new CanButton(this);
        button->setObjectName(QStringLiteral("canButton") + QChar(u'A' + int(can)));
        connect(button, &QAbstractButton::clicked, this, [this, can] { emit canPressed(can); });
        m_buttons[int(can)] = button;
    }
}

void CansView::setCans(const Capacities &caps, const CanState &state,
                       std::optional<std::int32_t> reachedGoal, std::optional<Can> chosen,
                       const std::array<QString, 3> &labels)
{
    m_caps = caps;
    m_state = state;
    m_reachedGoal = reachedGoal;
    m_chosen = chosen;
    setAccessibleDescription(
        QString::fromStdString(cansDescription(caps, state, reachedGoal.has_value())));
    for (int i = 0; i < 3; ++i) {
        m_buttons[i]->setAccessibleName(labels[i]);
        m_buttons[i]->setText(labels[i]);
    }
    render();
    update();
}

void CansView::render()
{
    const qreal ratio = devicePixelRatioF();
    m_image = QImage(std::max(1, int(std::ceil(width() * ratio))),
                     std::max(1, int(std::ceil(height() * ratio))), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    QPainter painter(&m_image);
    PainterCanvas canvas(painter);
    paintCans(canvas, toSize(size()), m_caps, m_state, m_reachedGoal, m_chosen);
}

void CansView::paintEvent(QPaintEvent *)
{
    if (m_image.devicePixelRatio() != devicePixelRatioF())
        render();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image);
}

void CansView::resizeEvent(QResizeEvent *)
{
    // Each can's control over its third of the picture, where a tap finds it.
    const int column = width() / 3;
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
    m_pressedAt.reset();
    if ((to - from).manhattanLength() < QApplication::startDragDistance())
        emit tapped(from);
    else
        emit dragged(from, to);
}
