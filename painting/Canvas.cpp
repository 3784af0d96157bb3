/*
 * Scales degrees to whole tenths for setFontEscapement, so 12.34 becomes 123.
 */
#include "Canvas.h"

void SetFontAngle(Canvas &canvas, float angle)
{
    canvas.setFontEscapement(static_cast<int>(angle * 10.0f));
}
