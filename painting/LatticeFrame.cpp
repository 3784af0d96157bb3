#include "LatticeFrame.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The deepest row i (1 <= i < capA) drawn at or above pixel row y, or 0 when there is none.
std::int64_t deepestRowAtOrAbove(const LatticeGeometry &g, std::int32_t y)
{
    const std::int64_t last = std::int64_t(g.capA()) - 1;
    const double estimate = std::floor((y + 0.5 - g.OriginY) * g.capA() / double(g.TriHeight));
    std::int64_t i = static_cast<std::int64_t>(std::clamp(estimate, 0.0, double(last)));
    while (i < last && g.RowY(i + 1) <= y)
        ++i;
    while (i > 0 && g.RowY(i) > y)
        --i;
    return i;
}

} // namespace

void paintEveryLatticeLine(Canvas &canvas, const LatticeGeometry &g)
{
    const std::int32_t baseY = g.baseY();
    for (std::int64_t i = 1; i < g.capA(); ++i) {
        const std::int32_t rowY = g.RowY(i);
        const std::int32_t leftEnd = g.LeftEnd(i);
        const std::int32_t rightEnd = g.RightEnd(i);
        canvas.MoveTo(leftEnd, rowY); // the row A = capA - i
        canvas.LineTo(rightEnd, rowY);
        canvas.MoveTo(leftEnd, rowY); // the line C = i
        canvas.LineTo(g.BaseFromRight(i), baseY);
        canvas.MoveTo(rightEnd, rowY); // the line B = i
        canvas.LineTo(g.BaseFromLeft(i), baseY);
    }
}

// Once several rows fall on one pixel row, every pixel row from the first lattice row down to
// the last is covered, and the slanted lines add no pixel that the rows leave out but the
// first pixel of each line B = i at the right end of its row. So one line per pixel row, from
// the left end of the deepest row on it to the right end included, gives the picture of all
// 3 × (capA - 1) lines at the cost of the triangle's height.
void paintMergedLattice(Canvas &canvas, const LatticeGeometry &g)
{
    const std::int32_t lastY = g.RowY(std::int64_t(g.capA()) - 1);
    for (std::int32_t y = g.RowY(1); y <= lastY; ++y) {
        const std::int64_t i = deepestRowAtOrAbove(g, y);
        if (i == 0 || g.RowY(i) != y)
            continue;
        canvas.MoveTo(g.LeftEnd(i), y);
        canvas.LineTo(g.RightEnd(i) + 1, y);
    }
}

bool drawsEveryLatticeLine(const LatticeGeometry &geometry)
{
    return geometry.capA() <= geometry.TriHeight;
}

void paintLatticeFrame(Canvas &canvas, const LatticeGeometry &g, const DiagramVolumes &volumes)
{
    const std::int64_t capA = g.capA();
    const std::int32_t baseY = g.baseY();

    canvas.setPenColor(clSilver);
    if (drawsEveryLatticeLine(g))
        paintEveryLatticeLine(canvas, g);
    else
        paintMergedLattice(canvas, g);

    canvas.setBrushStyle(BrushStyle::bsDiagCross);
    canvas.setPenStyle(PenStyle::psClear);
    canvas.setBrushColor(clLime);
    if (capA >= volumes.capB) { // the states with B >= capB
        const std::array<Point, 3> region = {Point{g.RightEnd(volumes.capB), g.RowY(volumes.capB)},
                                             g.rightBaseCorner(),
                                             Point{g.BaseFromRight(capA - volumes.capB), baseY}};
        canvas.Polygon(region);
    }
    if (capA >= volumes.capC) { // the states with C >= capC
        const std::array<Point, 3> region = {Point{g.LeftEnd(volumes.capC), g.RowY(volumes.capC)},
                                             g.leftBaseCorner(),
                                             Point{g.BaseFromLeft(capA - volumes.capC), baseY}};
        canvas.Polygon(region);
    }

    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(clBlue);
    canvas.setBrushStyle(BrushStyle::bsClear);
    const std::array<Point, 3> outline = {g.apex(), g.leftBaseCorner(), g.rightBaseCorner()};
    canvas.Polygon(outline);

    canvas.setPenColor(clNavy);
    canvas.setPenWidth(2);
    if (volumes.goalLines && capA >= volumes.goal) {
        const std::int64_t goal = volumes.goal;
        const std::int64_t rowOfGoal = capA - goal; // the line A = goal
        canvas.MoveTo(g.LeftEnd(rowOfGoal), g.RowY(rowOfGoal));
        canvas.LineTo(g.RightEnd(rowOfGoal), g.RowY(rowOfGoal));
        canvas.MoveTo(g.LeftEnd(goal), g.RowY(goal)); // the line C = goal
        canvas.LineTo(g.BaseFromLeft(capA - goal), baseY);
        canvas.MoveTo(g.RightEnd(goal), g.RowY(goal)); // the line B = goal
        canvas.LineTo(g.BaseFromRight(capA - goal), baseY);
    }
}
