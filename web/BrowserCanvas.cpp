/*
 * Sends drawing calls from C++ to a JavaScript surface through small EM_JS functions. A figure
 * first brings pen and brush up to date if they have changed, then crosses at once; the font
 * crosses as soon as it is set, so measuring needs no such step. The position for lines is kept on
 * the C++ side, and the surface receives complete lines with both ends. Module.surface must exist
 * before a canvas is constructed, since the constructor already sends the font.
 */
#include "BrowserCanvas.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The surface's side: Module.surface is the Surface of painter.js the page has begun.
EM_JS(void, surfacePen, (unsigned color, int width, int clear),
      { Module.surface.pen(color, width, clear); });
EM_JS(void, surfaceBrush, (unsigned color, int style), { Module.surface.brush(color, style); });
EM_JS(void, surfaceFont, (const char *name, int pixels),
      { Module.surface.font(UTF8ToString(name), pixels); });
EM_JS(void, surfaceRectangle, (int x1, int y1, int x2, int y2),
      { Module.surface.rectangle(x1, y1, x2, y2); });
// The pointer is a byte address and HEAP32 counts ints, hence the shift by 2: three points at
// address 4096 are elements 1024 to 1029. The subarray is a view of the C++ memory, not a copy, so
// the surface must not keep it after the call.
EM_JS(void, surfacePolygon, (const int *points, int count),
      { Module.surface.polygon(HEAP32.subarray(points >> 2, (points >> 2) + 2 * count)); });
EM_JS(void, surfaceLine, (int x1, int y1, int x2, int y2),
      { Module.surface.line(x1, y1, x2, y2); });
EM_JS(void, surfaceEllipse, (int x1, int y1, int x2, int y2),
      { Module.surface.ellipse(x1, y1, x2, y2); });
EM_JS(void, surfaceRing, (int x, int y, double inner, double outer),
      { Module.surface.ring(x, y, inner, outer); });
EM_JS(void, surfaceText, (int x, int y, const char *text, int escapement),
      { Module.surface.text(x, y, UTF8ToString(text), escapement); });
EM_JS(int, surfaceTextWidth, (const char *text),
      { return Module.surface.textWidth(UTF8ToString(text)); });
EM_JS(int, surfaceTextHeight, (), { return Module.surface.textHeight(); });

static_assert(sizeof(Point) == 2 * sizeof(int), "a polygon's points go over as pairs of ints");

BrowserCanvas::BrowserCanvas()
{
    fontChanged();
}

void BrowserCanvas::fontChanged()
{
    surfaceFont(fontName().c_str(), fontPixelSize());
}

void BrowserCanvas::syncPenAndBrush()
{
    if (!m_surfaceOutOfDate)
        return;
    m_surfaceOutOfDate = false;
    // A pen width of 0 is sent as 1, so a visible pen leaves a line.
    surfacePen(penColor(), std::max(penWidth(), 1), penStyle() == PenStyle::psClear);
    surfaceBrush(brushColor(), int(brushStyle()));
}

void BrowserCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    syncPenAndBrush();
    surfaceRectangle(x1, y1, x2, y2);
}

void BrowserCanvas::Polygon(std::span<const Point> points)
{
    syncPenAndBrush();
    surfacePolygon(&points.data()->x, int(points.size()));
}

void BrowserCanvas::MoveTo(int x, int y)
{
    m_penPosition = {x, y};
}

void BrowserCanvas::LineTo(int x, int y)
{
    const Point from = m_penPosition;
    // The position moves before the early return, so a line with a clear pen still sets the start
    // of the next one.
    m_penPosition = {x, y};
    if (penStyle() == PenStyle::psClear || from == m_penPosition)
        return;
    syncPenAndBrush();
    surfaceLine(from.x, from.y, x, y);
}

void BrowserCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    syncPenAndBrush();
    surfaceEllipse(x1, y1, x2, y2);
}

void BrowserCanvas::Ring(int x, int y, double inner, double outer)
{
    syncPenAndBrush();
    surfaceRing(x, y, inner, outer);
}

void BrowserCanvas::TextOut(int x, int y, const std::string &text)
{
    syncPenAndBrush();
    surfaceText(x, y, text.c_str(), fontEscapement());
}

int BrowserCanvas::TextWidth(const std::string &text)
{
    return surfaceTextWidth(text.c_str());
}

int BrowserCanvas::TextHeight(const std::string &)
{
    return surfaceTextHeight();
}
