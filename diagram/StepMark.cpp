#include "StepMark.h"

void paintStepMark(Canvas &canvas, QPoint p)
{
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(clRed);
    canvas.setPenWidth(kStepMarkWidth);
    canvas.setBrushStyle(BrushStyle::bsClear);
    canvas.Ellipse(p.x() - kStepMarkRadius, p.y() - kStepMarkRadius, p.x() + kStepMarkRadius + 1,
                   p.y() + kStepMarkRadius + 1);
}
