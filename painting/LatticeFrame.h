#pragma once
// The first half of a diagram paint, over the white background: the lattice, the lime regions
// in which can B or can C would overflow, the blue outline and the navy goal lines.

#include "Canvas.h"
#include "DiagramVolumes.h"
#include "LatticeGeometry.h"

// Leaves the pen navy, solid, width 2 and the brush clear; the font is untouched.
void paintLatticeFrame(Canvas &canvas, const LatticeGeometry &geometry,
                       const DiagramVolumes &volumes);

// The two ways of drawing the silver lattice, in the pen's colour: its 3 × (capA - 1) lines one
// by one, or one line per pixel row of the area they fill once rows share pixel rows.
void paintEveryLatticeLine(Canvas &canvas, const LatticeGeometry &geometry);
void paintMergedLattice(Canvas &canvas, const LatticeGeometry &geometry);

// True while the lattice rows are at least a pixel apart and every line is drawn; beyond that
// the rows share pixel rows and the lattice is drawn as the silver area they fill.
[[nodiscard]] bool drawsEveryLatticeLine(const LatticeGeometry &geometry);
