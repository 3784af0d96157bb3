#pragma once
// The canvas of a browser page: each figure goes at once to the page's Surface (painter.js),
// which draws it on a CanvasRenderingContext2D with the pixel conventions of the Canvas
// interface. Text is measured by the browser in the same font it is drawn in. Only one
// BrowserCanvas paints at a time: the surface the page has begun.

#include "SettingsCanvas.h"

class BrowserCanvas final : public SettingsCanvas
{
public:
    BrowserCanvas();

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
    void penOrBrushChanged() override { m_surfaceOutOfDate = true; }
    void fontChanged() override;

    bool m_surfaceOutOfDate = true;
    Point m_penPosition;
};
