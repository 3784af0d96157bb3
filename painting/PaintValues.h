#pragma once
// The plain values the painting speaks: whole-pixel points and sizes and opaque colours. Any
// surface (a QPainter, a browser's canvas, a recording) takes them as they are.

#include <cstdint>

// A pixel position, origin at the top left, y growing downward.
struct Point
{
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(int factor, Point p) { return {factor * p.x, factor * p.y}; }
};

// A box of pixels; a side of 0 or less holds none.
struct Size
{
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// An opaque colour as 0xffRRGGBB, the layout Qt's QRgb has, so a picture's pixels compare
// with it directly.
using Color = std::uint32_t;

[[nodiscard]] constexpr Color rgb(int red, int green, int blue)
{
    return 0xff000000u | (Color(red & 0xff) << 16) | (Color(green & 0xff) << 8) |
           Color(blue & 0xff);
}
[[nodiscard]] constexpr int redOf(Color color)
{
    return int((color >> 16) & 0xff);
}
[[nodiscard]] constexpr int greenOf(Color color)
{
    return int((color >> 8) & 0xff);
}
[[nodiscard]] constexpr int blueOf(Color color)
{
    return int(color & 0xff);
}
