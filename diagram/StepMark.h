#pragma once
// The mark on the step chosen in the step list: a red ring around the step's disc, drawn over
// everything else. Red is a colour the diagram uses nowhere else.

#include "Canvas.h"

#include <QPoint>
#include <QRgb>

inline constexpr QRgb clRed = qRgb(255, 0, 0);

// The ring's radius in pixels, from the point to the middle of its line, and the line's width:
// it runs clear of the disc's black rim, 14 pixels from the point.
inline constexpr int kStepMarkRadius = 19;
inline constexpr int kStepMarkWidth = 3;

// Rings the point `point` of the lattice. Leaves the pen red, solid and kStepMarkWidth wide and
// the brush clear.
void paintStepMark(Canvas &canvas, QPoint point);
