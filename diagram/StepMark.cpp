#include "StepMark.h"

#include <QPainter>
#include <QPainterPath>

void paintStepMark(QPainter &painter, QPoint point)
{
    // Filled between two circles rather than stroked: Qt's aliased wide pens lean to one side.
    const QPointF centre = QPointF(point) + QPointF(0.5, 0.5);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(centre, kStepMarkRadius + 1.5, kStepMarkRadius + 1.5);
    ring.addEllipse(centre, kStepMarkRadius - 1.5, kStepMarkRadius - 1.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(clRed));
    painter.drawPath(ring);
    painter.restore();
}
