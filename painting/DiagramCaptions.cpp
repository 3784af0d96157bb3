/*
 * Letters the triangle's corners, then writes a caption along each edge, placed from the geometry
 * and the measured text. The font is shared state: setting its size drops the rotation, so each
 * angle follows the size and lasts until the next.
 */
#include "DiagramCaptions.h"

#include <string>

namespace {

constexpr double kCos60 = 0.5;
constexpr double kSin60 = 0.8660254037844386;

} // namespace

void paintCaptions(Canvas &canvas, const LatticeGeometry &g)
{
    canvas.setFontName("Verdana");
    canvas.setFontSize(20);
    const std::string a = "A";
    canvas.TextOut(g.ApexX - canvas.TextWidth(a) / 2, g.OriginY - 12 - canvas.TextHeight(a), a);
    const std::string b = "B";
    canvas.TextOut(g.OriginX + g.SideLen + 8, g.baseY() - canvas.TextHeight(b), b);
    const std::string c = "C";
    canvas.TextOut(g.OriginX - canvas.TextWidth(c) - 8, g.baseY() - canvas.TextHeight(c), c);

    // Each caption is measured before it is turned, while the previous one's angle is still
    // set; widths do not depend on the angle.
    canvas.setFontSize(15);
    const std::int32_t my = g.OriginY + g.TriHeight / 2;
    {
        const std::string text = "« Umfüllen zwischen A und C »";
        const int hw = canvas.TextWidth(text) / 2;
        SetFontAngle(canvas, 60);
        const int h = canvas.TextHeight(text);
        const std::int32_t mx = g.OriginX + g.SideLen / 4;
        // Backing half the width down the slope centres the text on the edge's midpoint: hw = 100
        // starts it 50 pixels left and 87 below. The cell hangs towards the triangle, so shifting
        // by 2 * h leaves about 0.7 * h of gap.
        canvas.TextOut(int(roundHalfEven(mx - kCos60 * hw)) - 2 * h,
                       int(roundHalfEven(my + kSin60 * hw)), text);
    }
    {
        const std::string text = "« Umfüllen zwischen A und B »";
        const int hw = canvas.TextWidth(text) / 2;
        SetFontAngle(canvas, -60);
        const int h = canvas.TextHeight(text);
        const std::int32_t mx = g.OriginX + g.SideLen - g.SideLen / 4;
        // This text runs downhill, so it starts above the midpoint and shifts right.
        canvas.TextOut(int(roundHalfEven(mx - kCos60 * hw)) + 2 * h,
                       int(roundHalfEven(my - kSin60 * hw)), text);
    }
    {
        const std::string text = "« Umfüllen zwischen B und C »";
        const int hw = canvas.TextWidth(text) / 2;
        // Without this the base caption would keep the -60 degrees.
        SetFontAngle(canvas, 0);
        canvas.TextOut(g.OriginX + g.SideLen / 2 - hw, g.baseY() + 12, text);
    }
}
