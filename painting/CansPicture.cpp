#include "CansPicture.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// A share of `span` pixels, rounded down, for `part` of `whole` (0 <= part <= whole, whole >= 1).
int share(int span, std::int64_t part, std::int64_t whole)
{
    return int(std::int64_t(span) * part / whole);
}

// "von N" centred on x at y, in a smaller font or as "/N" where the column is too narrow for it.
void paintCapacity(Canvas &canvas, std::int32_t capacity, int x, int y, int width)
{
    std::string text = "von " + std::to_string(capacity);
    for (const int size : {8, 7, 6}) {
        canvas.setFontSize(size);
        if (canvas.TextWidth(text) <= width)
            break;
    }
    if (canvas.TextWidth(text) > width)
        text = "/" + std::to_string(capacity);
    canvas.TextOut(x - canvas.TextWidth(text) / 2, y, text);
}

} // namespace

std::optional<Can> canAt(Size box, Point point)
{
    const int column = box.width / 3;
    if (column < 1 || point.x < 0 || point.y < 0 || point.y >= box.height || point.x >= 3 * column)
        return std::nullopt;
    return Can(point.x / column);
}

void paintCans(Canvas &canvas, Size box, const Capacities &caps, const CanState &state,
               std::optional<std::int32_t> reachedGoal, std::optional<Can> chosen)
{
    canvas.setPenStyle(PenStyle::psClear);
    canvas.setBrushColor(clWhite);
    canvas.Rectangle(0, 0, box.width + 1, box.height + 1);

    canvas.setFontName("Verdana");
    canvas.setFontSize(8);
    const int line = canvas.TextHeight("0");
    const int column = box.width / 3;
    const int canWidth = std::min(40, column - 16);
    const int top = line + 4;
    const int bottom = box.height - 2 * line - 4; // room for contents and capacity
    const int tallest = bottom - top;
    if (canWidth < 4 || tallest < 4)
        return;

    const std::array<std::int32_t, 3> capacities{caps.A, caps.B, caps.C};
    const std::array<std::int32_t, 3> contents{state.A, state.B, state.C};
    const std::int32_t largest = *std::max_element(capacities.begin(), capacities.end());
    const std::array<std::string, 3> letters{"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        const int middle = i * column + column / 2;
        const int left = middle - canWidth / 2;
        // A small can keeps a few pixels of height, so that its liquid can still be seen.
        const int height = std::max(6, share(tallest, capacities[i], largest));
        // A drop shows, and so does the last bit of room in a can that is not quite full.
        int level = share(height - 2, contents[i], capacities[i]);
        if (contents[i] > 0)
            level = std::max(level, 1);
        if (contents[i] < capacities[i])
            level = std::min(level, height - 3);

        canvas.setPenStyle(PenStyle::psClear);
        canvas.setBrushColor(clAqua);
        if (level > 0)
            canvas.Rectangle(left + 1, bottom - 1 - level, left + canWidth, bottom);
        canvas.setPenStyle(PenStyle::psSolid);
        canvas.setPenColor(clBlack);
        canvas.setPenWidth(1);
        canvas.setBrushStyle(BrushStyle::bsClear);
        canvas.Rectangle(left, bottom - height, left + canWidth + 1, bottom + 1);
        if (chosen && int(*chosen) == i) {
            canvas.setPenColor(clChosenCan);
            canvas.setPenWidth(kReachedFrameWidth);
            canvas.Rectangle(left - 3, bottom - height - 3, left + canWidth + 4, bottom + 4);
            canvas.setPenColor(clBlack);
            canvas.setPenWidth(1);
        }
        if (reachedGoal && contents[i] == *reachedGoal) {
            canvas.setPenColor(clReachedGreen);
            canvas.setPenWidth(kReachedFrameWidth);
            canvas.Rectangle(left - 3, bottom - height - 3, left + canWidth + 4, bottom + 4);
            canvas.setPenColor(clBlack);
            canvas.setPenWidth(1);
        }

        const std::string &letter = letters[i];
        canvas.TextOut(middle - canvas.TextWidth(letter) / 2, bottom - height - line - 2, letter);
        const std::string amount = std::to_string(contents[i]);
        canvas.TextOut(middle - canvas.TextWidth(amount) / 2, bottom + 2, amount);
        paintCapacity(canvas, capacities[i], middle, bottom + 2 + line, column - 2);
        canvas.setFontSize(8);
    }
}

void paintCans(Canvas &canvas, Size box, const CansScene &scene)
{
    paintCans(canvas, box, scene.caps, scene.state, scene.reachedGoal, scene.chosen);
}
