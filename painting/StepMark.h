#pragma once
// The mark on the step chosen in the step list: a red ring around the step's disc, drawn over
// everything else. Red is a colour the diagram uses nowhere else.

#include "Canvas.h"

inline constexpr Color clRed = rgb(255, 0, 0);

// The ring covers the pixels whose centres lie from kStepMarkRadius - 1 to kStepMarkRadius + 1
// pixels from the centre of the marked point's pixel: three pixels wide, clear of the disc's
// black rim 14 pixels out, and the same on every side.
inline constexpr int kStepMarkRadius = 19;

// Rings the pixel `point`, as the canvas places its figures. Leaves the pen clear and the brush
// solid red.
void paintStepMark(Canvas &canvas, Point point);
