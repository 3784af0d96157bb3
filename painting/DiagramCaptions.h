#pragma once
// The corner letters and the three edge captions of the diagram.

#include "Canvas.h"
#include "LatticeGeometry.h"

#include <array>
#include <string>

// A corner letter: its text and the top left and size of its cell.
struct CornerLetter
{
    std::string text;
    Point at;
    Size size;
};

// The letters A, B and C at the apex and the right and left base corners, in the font
// paintCaptions draws them in ("Verdana" at size 20), which this sets.
[[nodiscard]] std::array<CornerLetter, 3> cornerLetters(Canvas &canvas,
                                                        const LatticeGeometry &geometry);

// Expects the brush clear, as the lattice frame leaves it, so the texts keep their background.
// Leaves the font "Verdana" at size 15, unrotated.
void paintCaptions(Canvas &canvas, const LatticeGeometry &geometry);
