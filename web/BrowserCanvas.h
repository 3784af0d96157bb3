#pragma once
// The canvas of a browser page: each figure goes at once to the page's Surface (painter.js),
// which draws it on a CanvasRenderingContext2D with the pixel conventions of the Canvas
// interface. Text is measured by the browser in the same font it is drawn in. Only one
// BrowserCanvas paints at a time: the surface the page has begun.

#include "Canvas.h"

class BrowserCanvas final : public Canvas
{
public:
    BrowserCanvas();

    void setPenColor(Color color) override;
    void setPenWidth(int width) override;
    void setPenStyle(PenStyle style) override;
    void setBrushColor(Color color) override;
    void setBrushStyle(BrushStyle style) override;
    void setFontName(const std::string &name) override;
    void setFontSize(int points) override;
    void setFontEscapement(int tenthsOfDegree) override;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const Point> points) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Ring(int x, int y, double inner, double outer) override;
    void TextOut(int x, int y, const std::string &text) override;
    [[nodiscard]] int TextWidth(const std::string &text) override;
    [[nodiscard]] int TextHeight(const std::string &text) override;

private:
    // Pen and brush reach the surface only before a figure: a path sets them several times
    // for each step.
    void syncPenAndBrush();
    void changeFont();

    Color m_penColor = clBlack;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::psSolid;
    Color m_brushColor = clWhite;
    BrushStyle m_brushStyle = BrushStyle::bsSolid;
    bool m_surfaceOutOfDate = true;
    std::string m_fontName = "Tahoma";
    int m_fontSize = 8;
    int m_fontEscapement = 0;
    Point m_penPosition;
};
