#include "DiagramCaptions.h"

#include <string>

namespace {

constexpr double kCos60 = 0.5;
constexpr double kSin60 = 0.8660254037844386;

} // namespace

std::array<CornerLetter, 3> cornerLetters(Canvas &canvas, const LatticeGeometry &g)
{
    canvas.setFontName("Verdana");
    canvas.setFontSize(20);
    const auto measured = [&](const char *text) {
        return CornerLetter{text, {}, {canvas.TextWidth(text), canvas.TextHeight(text)}};
    };
    CornerLetter a = measured("A");
    a.at = {g.ApexX - a.size.width / 2, g.OriginY - 12 - a.size.height};
    CornerLetter b = measured("B");
    b.at = {g.OriginX + g.SideLen + 8, g.baseY() - b.size.height};
    CornerLetter c = measured("C");
    c.at = {g.OriginX - c.size.width - 8, g.baseY() - c.size.height};
    return {a, b, c};
}

void paintCaptions(Canvas &canvas, const LatticeGeometry &g)
{
    for (const CornerLetter &letter : cornerLetters(canvas, g))
        canvas.TextOut(letter.at.x, letter.at.y, letter.text);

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
        canvas.TextOut(int(roundHalfEven(mx - kCos60 * hw)) - 2 * h,
                       int(roundHalfEven(my + kSin60 * hw)), text);
    }
    {
        const std::string text = "« Umfüllen zwischen A und B »";
        const int hw = canvas.TextWidth(text) / 2;
        SetFontAngle(canvas, -60);
        const int h = canvas.TextHeight(text);
        const std::int32_t mx = g.OriginX + g.SideLen - g.SideLen / 4;
        canvas.TextOut(int(roundHalfEven(mx - kCos60 * hw)) + 2 * h,
                       int(roundHalfEven(my - kSin60 * hw)), text);
    }
    {
        const std::string text = "« Umfüllen zwischen B und C »";
        const int hw = canvas.TextWidth(text) / 2;
        SetFontAngle(canvas, 0);
        canvas.TextOut(g.OriginX + g.SideLen / 2 - hw, g.baseY() + 12, text);
    }
}
