#pragma once
// A canvas that keeps its pen, brush and font settings by the rules of the Canvas interface, so
// that every surface (the QPainter one, the browser's) follows the same rules; the surface draws
// the figures and hears of each change.

#include "Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <string>

class SettingsCanvas : public Canvas
{
public:
    void setPenColor(Color color) final
    {
        m_penColor = color;
        penOrBrushChanged();
    }
    void setPenWidth(int width) final
    {
        m_penWidth = width;
        penOrBrushChanged();
    }
    void setPenStyle(PenStyle style) final
    {
        m_penStyle = style;
        penOrBrushChanged();
    }
    void setBrushColor(Color color) final
    {
        m_brushColor = color;
        if (m_brushStyle == BrushStyle::bsClear)
            m_brushStyle = BrushStyle::bsSolid;
        penOrBrushChanged();
    }
    void setBrushStyle(BrushStyle style) final
    {
        m_brushStyle = style;
        if (style == BrushStyle::bsClear)
            m_brushColor = clWhite;
        penOrBrushChanged();
    }
    void setFontName(const std::string &name) final
    {
        if (name == m_fontName)
            return;
        m_fontName = name;
        m_fontEscapement = 0;
        fontChanged();
    }
    void setFontSize(int points) final
    {
        if (points == m_fontSize)
            return;
        m_fontSize = points;
        m_fontEscapement = 0;
        fontChanged();
    }
    void setFontEscapement(int tenthsOfDegree) final { m_fontEscapement = tenthsOfDegree; }

protected:
    // After a pen or brush setting changed.
    virtual void penOrBrushChanged() = 0;
    // After the font's name or size changed, which dropped its rotation. A surface calls it
    // itself once, to set up the initial font.
    virtual void fontChanged() = 0;

    [[nodiscard]] Color penColor() const { return m_penColor; }
    [[nodiscard]] int penWidth() const { return m_penWidth; }
    [[nodiscard]] PenStyle penStyle() const { return m_penStyle; }
    [[nodiscard]] Color brushColor() const { return m_brushColor; }
    [[nodiscard]] BrushStyle brushStyle() const { return m_brushStyle; }
    [[nodiscard]] const std::string &fontName() const { return m_fontName; }
    [[nodiscard]] int fontEscapement() const { return m_fontEscapement; }
    // The font's points at 96 dots per inch, rounded half up as the platform does; at least 1.
    [[nodiscard]] int fontPixelSize() const
    {
        return std::max(1, (std::abs(m_fontSize) * 96 + 36) / 72);
    }

private:
    Color m_penColor = clBlack;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::psSolid;
    Color m_brushColor = clWhite;
    BrushStyle m_brushStyle = BrushStyle::bsSolid;
    std::string m_fontName = "Tahoma";
    int m_fontSize = 8;
    int m_fontEscapement = 0;
};
