#include "StepMark.h"

void paintStepMark(Canvas &canvas, Point point)
{
    // Filled between two circles rather than stroked: a wide pen can lean to one side.
    canvas.setPenStyle(PenStyle::psClear);
    canvas.setBrushStyle(BrushStyle::bsSolid);
    canvas.setBrushColor(clRed);
    canvas.Ring(point.x, point.y, kStepMarkRadius - 1.5, kStepMarkRadius + 1.5);
}
