/*
 * Turns setters and drawing calls into one line of text each, appended through `log` to `calls`,
 * which a test then reads directly or through `between` and `count`. Lines are compared as plain
 * strings, so the spelling made by `point`, `box`, `number` and `colorName` is a contract with the
 * expected lists: changing a space there breaks them. The font size and escapement are also kept
 * as state, because `TextWidth`, `TextHeight` and `TextOut` depend on them. Measuring is not
 * logged.
 */
#pragma once
// A canvas that draws nothing and writes down every call, with text metrics fixed per font
// size, so the diagram's calls can be compared with the expected ones.

#include "CansPicture.h"
#include "Canvas.h"
#include "GameMarks.h"
#include "StepMark.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline std::string colorName(Color color)
{
    // Built once, on the first call, and shared by later ones.
    static const std::map<Color, std::string> names = {
        {clWhite, "clWhite"}, {clSilver, "clSilver"},   {clBlue, "clBlue"},   {clNavy, "clNavy"},
        {clLime, "clLime"},   {clYellow, "clYellow"},   {clBlack, "clBlack"}, {clRed, "clRed"},
        {clAqua, "clAqua"},   {clFuchsia, "clFuchsia"}, {clTeal, "clTeal"},
    };
    const auto found = names.find(color);
    // A colour outside the table still gets a distinct name: "#" and its value in decimal, not in
    // hex.
    return found != names.end() ? found->second : "#" + std::to_string(color);
}

class RecordingCanvas final : public Canvas
{
public:
    // In call order. Nothing here empties it, so a test that draws twice with one canvas finds
    // both drawings in it.
    std::vector<std::string> calls;
    int fontSize = 8;
    int fontEscapement = 0;

    // The metrics the fake font gives: a cell of `height` pixels at each size, a fixed width
    // per text (`widths`), otherwise `charWidth` per character (not per byte of its UTF-8).
    struct Metrics
    {
        int height;
        int charWidth;
    };
    // Only these sizes can be measured: `at` throws std::out_of_range for others, the initial size
    // 8 included, so a listed size must be set first. At size 15 a text of four characters is 4 *
    // 12 = 48 wide and 25 high.
    std::map<int, Metrics> metrics = {{20, {32, 19}}, {15, {25, 12}}, {12, {19, 10}}};
    // Looked up by the whole text before the metrics, so these widths hold at whatever font size
    // is set.
    std::map<std::string, int> widths = {
        {"« Umfüllen zwischen A und C »", 349},
        {"« Umfüllen zwischen A und B »", 349},
        {"« Umfüllen zwischen B und C »", 349},
    };

    void setPenColor(Color color) override { log("Pen.Color " + colorName(color)); }
    void setPenWidth(int width) override { log("Pen.Width " + std::to_string(width)); }
    void setPenStyle(PenStyle style) override
    {
        log(style == PenStyle::psSolid ? "Pen.Style psSolid" : "Pen.Style psClear");
    }
    void setBrushColor(Color color) override { log("Brush.Color " + colorName(color)); }
    void setBrushStyle(BrushStyle style) override
    {
        // Whatever is neither bsSolid nor bsDiagCross is written as bsClear; a further style would
        // need its own branch to be told apart.
        log(style == BrushStyle::bsSolid       ? "Brush.Style bsSolid"
            : style == BrushStyle::bsDiagCross ? "Brush.Style bsDiagCross"
                                               : "Brush.Style bsClear");
    }
    void setFontName(const std::string &name) override { log("Font.Name " + name); }
    void setFontSize(int points) override
    {
        // A new size turns the text level again, while setting the same size keeps the angle.
        // After escapement 900 at size 12, setting 15 makes the next TextOut end in "@0", but
        // setting 12 again leaves "@900". The reset writes no line of its own.
        if (points != fontSize)
            fontEscapement = 0;
        fontSize = points;
        log("Font.Size " + std::to_string(points));
    }
    void setFontEscapement(int tenths) override
    {
        fontEscapement = tenths;
        log("Font.Escapement " + std::to_string(tenths));
    }

    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        log("Rectangle" + box(x1, y1, x2, y2));
    }
    void Polygon(std::span<const Point> points) override
    {
        // Points are set off by spaces, as in "Polygon (0,0) (4,0)", whereas MoveTo and the like
        // join the bracket directly. An empty span gives the bare word.
        std::string text = "Polygon";
        for (const Point &p : points)
            text += " " + point(p.x, p.y);
        log(text);
    }
    void MoveTo(int x, int y) override { log("MoveTo" + point(x, y)); }
    void LineTo(int x, int y) override { log("LineTo" + point(x, y)); }
    void Ellipse(int x1, int y1, int x2, int y2) override { log("Ellipse" + box(x1, y1, x2, y2)); }
    void Ring(int x, int y, double inner, double outer) override
    {
        log("Ring" + point(x, y) + " " + number(inner) + " " + number(outer));
    }
    void TextOut(int x, int y, const std::string &text) override
    {
        // The angle goes into the line because it may have been set, or reset by a size change,
        // many calls earlier.
        log("TextOut" + point(x, y) + " " + text + " @" + std::to_string(fontEscapement));
    }
    int TextWidth(const std::string &text) override
    {
        const auto fixed = widths.find(text);
        return fixed != widths.end() ? fixed->second
                                     : metrics.at(fontSize).charWidth * characters(text);
    }
    int TextHeight(const std::string &) override { return metrics.at(fontSize).height; }

    // The calls from the first one equal to `from` up to (not including) the next one equal to
    // `to` after it, or to the end.
    [[nodiscard]] std::vector<std::string> between(const std::string &from,
                                                   const std::string &to = {}) const
    {
        auto begin = std::find(calls.begin(), calls.end(), from);
        // The search for `to` begins one past `from`, so both may be the same text and the slice
        // then runs to its next occurrence. If `from` is missing, `begin` is already the end;
        // testing that first keeps `begin + 1` from stepping past it, and the result is empty.
        auto end = to.empty() || begin == calls.end() ? calls.end()
                                                      : std::find(begin + 1, calls.end(), to);
        return {begin, end};
    }

    [[nodiscard]] std::size_t count(const std::string &prefix) const
    {
        return std::size_t(std::count_if(calls.begin(), calls.end(), [&](const std::string &c) {
            // `rfind` with position 0 can match only at the start of the line. As a prefix,
            // "Font.Size 1" counts both "Font.Size 12" and "Font.Size 15".
            return c.rfind(prefix, 0) == 0;
        }));
    }

private:
    void log(std::string call) { calls.push_back(std::move(call)); }
    static std::string point(int x, int y)
    {
        return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
    static std::string number(double value)
    {
        // A stream drops trailing zeros and keeps six significant digits: 2.5 gives "2.5" and 3.0
        // gives "3", where std::to_string would give "2.500000".
        std::ostringstream text;
        text << value;
        return text.str();
    }
    static int characters(const std::string &utf8)
    {
        // Every byte but the continuation bytes 10xxxxxx begins a character.
        return int(std::count_if(utf8.begin(), utf8.end(), [](char c) {
            // "für" has four bytes, one of them a continuation byte, so it counts as 3. The cast
            // keeps the masking independent of whether char is signed.
            return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
        }));
    }
    static std::string box(int x1, int y1, int x2, int y2)
    {
        return "(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) +
               "," + std::to_string(y2) + ")";
    }
};
