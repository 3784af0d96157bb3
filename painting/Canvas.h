#pragma once
// The drawing surface the diagram paints on: pen, brush and font settings and the few figures
// the diagram needs, with the pixel conventions of a classic 2-D canvas. An interface, so the
// painting can run on an image, a vector device, a browser's canvas or a recording in tests.
// Texts are UTF-8; the canvas measures them in its own font.

#include "PaintValues.h"

#include <span>
#include <string>

inline constexpr Color clWhite = rgb(255, 255, 255);
inline constexpr Color clSilver = rgb(192, 192, 192);
inline constexpr Color clBlue = rgb(0, 0, 255);
inline constexpr Color clNavy = rgb(0, 0, 128);
inline constexpr Color clLime = rgb(0, 255, 0);
inline constexpr Color clYellow = rgb(255, 255, 0);
inline constexpr Color clBlack = rgb(0, 0, 0);

enum class PenStyle
{
    psSolid,
    psClear
};
enum class BrushStyle
{
    bsSolid,
    bsDiagCross,
    bsClear
};

// A new canvas has a black solid pen of width 1, a solid white brush and black text.
class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual void setPenColor(Color color) = 0;
    virtual void setPenWidth(int width) = 0; // in pixels
    virtual void setPenStyle(PenStyle style) = 0;

    // Assigning a colour to a clear brush makes it solid; making it clear makes it white.
    virtual void setBrushColor(Color color) = 0;
    virtual void setBrushStyle(BrushStyle style) = 0;

    // A change of name or size drops any rotation of the font.
    virtual void setFontName(const std::string &name) = 0;
    virtual void setFontSize(int points) = 0; // characters points × 96 / 72 pixels high
    // Rotation in tenths of a degree, counter-clockwise; see SetFontAngle.
    virtual void setFontEscapement(int tenthsOfDegree) = 0;

    // Filled with the brush and outlined with the pen, the box less its right column and
    // bottom row: Rectangle(0, 0, 2, 2) covers four pixels.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // A closed polygon, filled and outlined.
    virtual void Polygon(std::span<const Point> points) = 0;
    // A line from the pen position up to but not including (x, y), which becomes the pen
    // position.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // The ellipse inscribed in the box less its right column and bottom row.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // The area between the circles of radius `inner` and `outer` about the centre of pixel
    // (x, y), filled with the brush and not outlined: pixels whose centres lie between them.
    virtual void Ring(int x, int y, double inner, double outer) = 0;
    // The text with the top left of its cell at (x, y), turned about (x, y) by the font's
    // rotation; a solid brush fills the cell first.
    virtual void TextOut(int x, int y, const std::string &text) = 0;
    // The size of the text's cell in the current font; rotation does not change it.
    [[nodiscard]] virtual int TextWidth(const std::string &text) = 0;
    [[nodiscard]] virtual int TextHeight(const std::string &text) = 0;
};

// Turns the canvas font by `angle` degrees counter-clockwise; the angle is kept in tenths of a
// degree, truncated toward zero (60 gives 600, -60 gives -600).
void SetFontAngle(Canvas &canvas, float angle);
