#include "DistancePicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Side = DistanceMap::Side;

// Lattice points closer than this many pixels get no mark of their own.
constexpr double kLeastMarkSpacing = 12.0;
constexpr Color kMarkOutline = rgb(64, 64, 64);
constexpr Color kOffRunsHalo = rgb(128, 128, 128);
constexpr int kLegendMargin = 8;

double pointSpacing(const LatticeGeometry &g)
{
    return double(g.SideLen) / double(g.capA());
}

struct Mark
{
    Point at;
    std::uint64_t pours = 0;
    bool onRuns = true;
    bool goal = false;
};

bool holdsGoal(const CanState &s, std::int32_t goal)
{
    return goal >= 1 && (s.A == goal || s.B == goal || s.C == goal);
}

void paintMark(Canvas &canvas, const Mark &mark, int radius, std::uint64_t most, bool number = true)
{
    const Color colour = distanceColor(mark.pours, most);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(mark.goal ? clBlack : kMarkOutline);
    canvas.setPenWidth(mark.goal ? 3 : 1);
    canvas.setBrushColor(colour);
    const Point p = mark.at;
    if (mark.onRuns) {
        canvas.Ellipse(p.x - radius, p.y - radius, p.x + radius + 1, p.y + radius + 1);
    } else {
        const int half = radius * 7 / 8;
        canvas.Rectangle(p.x - half, p.y - half, p.x + half + 1, p.y + half + 1);
    }
    canvas.setPenWidth(1);
    if (!number)
        return;
    const std::string text = std::to_string(mark.pours);
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight(text);
    if (width <= 2 * radius - 3 && height <= 2 * radius + 2) {
        canvas.setBrushStyle(BrushStyle::bsClear);
        canvas.TextOut(p.x - width / 2, p.y - height / 2, text);
    }
}

// Small volumes: a mark for each reachable state.
void paintPointMarks(Canvas &canvas, const LatticeGeometry &g, const DistanceMap &map,
                     std::int32_t goal, bool runsApply, std::uint64_t most)
{
    const ShortestWays &ways = map.ways();
    const int radius = int(std::clamp(pointSpacing(g) * 0.3, 5.0, 11.0));
    canvas.setFontName("Verdana");
    canvas.setFontSize(radius >= 9 ? 8 : 6);
    const std::uint64_t onCycle = ways.startCycle().length();
    std::uint64_t index = 0;
    ways.forEachState([&](const CanState &state, std::uint64_t pours) {
        const bool onRuns = runsApply && index++ < onCycle;
        paintMark(canvas, {g.StatePoint(state.A, state.B), pours, onRuns, holdsGoal(state, goal)},
                  radius, most);
    });
}

// A stretch of a side whose states all fall on one pixel.
struct PixelRun
{
    Point at;
    DistanceMap::Nearest nearest;
    bool goal = false;
};

// Whether a reachable state of t = first..last on the side holds the goal. Each can's content
// runs straight along a side, so at most one t a can holds it, or every t.
bool runHoldsGoal(const DistanceMap &map, Side side, std::int64_t first, std::int64_t last,
                  std::int32_t goal, const DistanceMap::Nearest &nearest)
{
    if (goal < 1 || !nearest.reachable())
        return false;
    const CanState a = map.state(side, first);
    const CanState b = map.state(side, first + 1);
    const std::array<std::pair<std::int64_t, std::int64_t>, 3> lines{
        {{a.A, std::int64_t(b.A) - a.A},
         {a.B, std::int64_t(b.B) - a.B},
         {a.C, std::int64_t(b.C) - a.C}}};
    for (const auto &[start, slope] : lines) {
        if (slope == 0) {
            if (start == goal)
                return true;
            continue;
        }
        const std::int64_t t = first + (goal - start) * slope; // slope is +1 or -1
        if (t >= first && t <= last && map.ways().place(map.state(side, t)))
            return true;
    }
    return false;
}

// Large volumes: each side cut into the stretches that fall on one pixel, found by halving (a
// state's point moves one way along a side), each asked for its least pours.
std::vector<PixelRun> pixelRuns(const LatticeGeometry &g, const DistanceMap &map, std::int32_t goal)
{
    std::vector<PixelRun> runs;
    for (const Side side : DistanceMap::kSides) {
        const DistanceMap::Range range = map.range(side);
        auto point = [&](std::int64_t t) {
            const CanState s = map.state(side, t);
            return g.StatePoint(s.A, s.B);
        };
        for (std::int64_t t = range.first; t <= range.last;) {
            const Point at = point(t);
            // The last t on this pixel: grow the step while it stays, then halve it back.
            std::int64_t last = t;
            std::int64_t step = 1;
            while (last + step <= range.last && point(last + step) == at) {
                last += step;
                step *= 2;
            }
            for (; step >= 1; step /= 2) {
                if (last + step <= range.last && point(last + step) == at)
                    last += step;
            }
            const DistanceMap::Nearest nearest = map.nearest(side, t, last);
            if (nearest.reachable())
                runs.push_back({at, nearest, runHoldsGoal(map, side, t, last, goal, nearest)});
            t = last + 1;
        }
    }
    return runs;
}

void paintPixelMarks(Canvas &canvas, const LatticeGeometry &g, const DistanceMap &map,
                     std::int32_t goal, bool runsApply, std::uint64_t most)
{
    const std::vector<PixelRun> runs = pixelRuns(g, map, goal);
    canvas.setPenStyle(PenStyle::psClear);
    // A halo of three by three pixels makes the border's colours visible, grey where only other
    // pours reach; the pixel itself, painted last, holds the least pours of its states alone.
    for (const PixelRun &run : runs) {
        const bool onRuns = runsApply && run.nearest.onRuns;
        canvas.setBrushColor(onRuns ? distanceColor(run.nearest.least(), most) : kOffRunsHalo);
        canvas.Rectangle(run.at.x - 1, run.at.y - 1, run.at.x + 2, run.at.y + 2);
    }
    for (const PixelRun &run : runs) {
        canvas.setBrushColor(distanceColor(run.nearest.least(), most));
        canvas.Rectangle(run.at.x, run.at.y, run.at.x + 1, run.at.y + 1);
    }
    canvas.setBrushColor(clBlack);
    for (const PixelRun &run : runs) {
        if (run.goal)
            canvas.Ring(run.at.x, run.at.y, 3.5, 5.5);
    }
    canvas.setPenStyle(PenStyle::psSolid);
}

// The words of `text` in lines, line i no wider than width(i) pixels; a word wider than that
// stands alone.
template<typename Width>
std::vector<std::string> wrapped(Canvas &canvas, const std::string &text, Width width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && canvas.TextWidth(longer) > width(int(lines.size()))) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

bool distancesByPixel(const LatticeGeometry &geometry)
{
    return pointSpacing(geometry) < kLeastMarkSpacing;
}

Color distanceColor(std::uint64_t pours, std::uint64_t most)
{
    // Blue near, teal, orange, red far: light enough for black numbers on every colour.
    constexpr std::array<Color, 4> stops{rgb(90, 169, 255), rgb(95, 211, 196), rgb(255, 179, 71),
                                         rgb(255, 107, 107)};
    const double x = most == 0 ? 0.0 : double(std::min(pours, most)) / double(most);
    const double scaled = x * double(stops.size() - 1);
    const std::size_t i = std::min(std::size_t(scaled), stops.size() - 2);
    const double f = scaled - double(i);
    auto mix = [&](int from, int to) { return int(std::lround(from + (to - from) * f)); };
    return rgb(mix(redOf(stops[i]), redOf(stops[i + 1])),
               mix(greenOf(stops[i]), greenOf(stops[i + 1])),
               mix(blueOf(stops[i]), blueOf(stops[i + 1])));
}

void paintDistanceMarks(Canvas &canvas, const LatticeGeometry &geometry, const DistanceMap &map,
                        std::uint64_t most, std::int32_t goal, bool runsApply)
{
    if (distancesByPixel(geometry))
        paintPixelMarks(canvas, geometry, map, goal, runsApply, most);
    else
        paintPointMarks(canvas, geometry, map, goal, runsApply, most);
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
}

void paintDistanceLegend(Canvas &canvas, const LatticeGeometry &g, std::uint64_t most,
                         const DistanceLegend &legend)
{
    canvas.setFontName("Verdana");
    canvas.setFontSize(9);
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    const int lineHeight = canvas.TextHeight("Ag") + 2;
    // The left corner ends a gap before the triangle's left side, which comes nearer lower down;
    // the right corner begins beside the apex's letter.
    auto leftRoom = [&](int x, int top) {
        const double side =
            g.ApexX - std::max(0, top + lineHeight - g.OriginY) / 1.7320508075688772;
        return std::max(60, int(side) - 12 - x);
    };
    const int rightX = g.ApexX + 30;
    const int rightWidth = std::max(60, g.box().width - kLegendMargin - rightX);
    int y = kLegendMargin;
    auto text = [&](int x, const std::string &line) {
        canvas.setBrushStyle(BrushStyle::bsClear);
        canvas.TextOut(x, y, line);
        y += lineHeight;
    };
    auto paragraph = [&](int x, bool left, const std::string &words) {
        const int top = y;
        for (const std::string &line : wrapped(canvas, words, [&](int i) {
                 return left ? leftRoom(x, top + i * lineHeight) : rightWidth;
             }))
            text(x, line);
    };

    text(kLegendMargin, legend.title);
    // The scale from 0 to the farthest, with both ends named.
    constexpr int kBarWidth = 160;
    canvas.setPenStyle(PenStyle::psClear);
    for (int i = 0; i < kBarWidth; ++i) {
        const std::uint64_t pours =
            most == 0 ? 0 : std::uint64_t(std::llround(double(i) / (kBarWidth - 1) * double(most)));
        canvas.setBrushColor(distanceColor(pours, most));
        canvas.Rectangle(kLegendMargin + i, y + 1, kLegendMargin + i + 2, y + 11);
    }
    canvas.setPenStyle(PenStyle::psSolid);
    y += 13;
    const std::string mostText = std::to_string(most);
    canvas.setBrushStyle(BrushStyle::bsClear);
    canvas.TextOut(kLegendMargin, y, "0");
    canvas.TextOut(kLegendMargin + kBarWidth - canvas.TextWidth(mostText), y, mostText);
    y += lineHeight + 2;
    paragraph(kLegendMargin, true, legend.reachable);
    paragraph(kLegendMargin, true, legend.farthest);

    // The marks' key, each beside its sample.
    const int keyX = kLegendMargin + 20;
    auto key = [&](const std::string &words, auto paintSample) {
        paintSample(Point{kLegendMargin + 7, y + lineHeight / 2});
        paragraph(keyX, true, words);
    };
    y += 2;
    key(legend.onRuns, [&](Point p) { paintMark(canvas, {p, 0, true, false}, 6, 1, false); });
    key(legend.offRuns, [&](Point p) { paintMark(canvas, {p, 0, false, false}, 6, 1, false); });
    key(legend.goal, [&](Point p) {
        canvas.setBrushStyle(BrushStyle::bsClear);
        canvas.setPenColor(clBlack);
        canvas.setPenWidth(3);
        canvas.Ellipse(p.x - 6, p.y - 6, p.x + 7, p.y + 7);
        canvas.setPenWidth(1);
    });
    if (distancesByPixel(g))
        paragraph(kLegendMargin, true, legend.perPixel);

    y = kLegendMargin;
    paragraph(rightX, false, legend.reason);
    canvas.setBrushColor(clWhite);
}
