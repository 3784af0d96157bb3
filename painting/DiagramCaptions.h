#pragma once
// The corner letters and the three edge captions of the diagram.

#include "Canvas.h"
#include "LatticeGeometry.h"

// Expects the brush clear, as the lattice frame leaves it, so the texts keep their background.
// Leaves the font "Verdana" at size 15, unrotated.
void paintCaptions(Canvas &canvas, const LatticeGeometry &geometry);
