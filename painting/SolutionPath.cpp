#include "SolutionPath.h"

#include "LatticeFrame.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace {

Point pointOfStep(const LatticeGeometry &g, const StepSequence &steps, std::uint64_t i)
{
    const CanState state = steps.state(i);
    return g.StatePoint(state.A, state.B);
}

void paintConnection(Canvas &canvas, Point from, Point to)
{
    canvas.setPenWidth(3);
    canvas.setPenColor(clYellow);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    canvas.setPenWidth(1);
    canvas.setPenColor(clBlack);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
}

void prepareMarkers(Canvas &canvas)
{
    canvas.setPenWidth(1);
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(clYellow); // which makes the brush solid
}

// The cell of a marker's number: `size` pixels from `topLeft`.
struct Cell
{
    Point topLeft;
    Size size;
};

void paintMarker(Canvas &canvas, Point p, const Cell &cell, std::uint64_t number)
{
    canvas.Ellipse(p.x - 14, p.y - 14, p.x + 15, p.y + 15);
    canvas.TextOut(cell.topLeft.x, cell.topLeft.y, std::to_string(number));
}

// Where the lattice has merged into an area, one pixel stands for many states, and a path of
// large volumes runs along a side or into a corner: its discs and their long numbers, centred
// on points of the outline, would lie over the corner letters and the captions outside it.
// There every point of the path is moved just far enough into the triangle that a disc on it
// lies inside, and a number slides along its row to stay inside as well. Where every lattice
// line is drawn, the points are the lattice's, and nothing moves.
class PathPlace
{
public:
    explicit PathPlace(const LatticeGeometry &g) : m_g(g), m_inside(!drawsEveryLatticeLine(g)) {}

    [[nodiscard]] Point point(Point p) const
    {
        if (!m_inside)
            return p;
        const int lowest = m_g.baseY() - 14;
        for (int y = std::clamp(p.y, m_g.OriginY, std::max(lowest, m_g.OriginY)); y <= lowest;
             ++y) {
            int from = std::numeric_limits<int>::min();
            int to = std::numeric_limits<int>::max();
            for (int dy = -14; dy <= 14; ++dy) {
                const int half = markerDiscHalfWidth(dy);
                from = std::max(from, left(y + dy) + half);
                to = std::min(to, right(y + dy) - half);
            }
            if (from <= to)
                return {std::clamp(p.x, from, to), y};
        }
        return p; // no disc fits into so small a triangle
    }

    // The cell of the number `text` on the marker at `p`.
    [[nodiscard]] Cell cell(Canvas &canvas, Point p, const std::string &text) const
    {
        const Size size{canvas.TextWidth(text), canvas.TextHeight(text)};
        Cell cell{{p.x - size.width / 2, p.y - size.height / 2}, size};
        // The triangle is narrowest in the cell's top row.
        const int from = left(cell.topLeft.y);
        const int to = right(cell.topLeft.y) - size.width + 1;
        if (m_inside && from <= to)
            cell.topLeft.x = std::clamp(cell.topLeft.x, from, to);
        return cell;
    }

private:
    // The first and the last pixel of row y inside the outline of the triangle.
    [[nodiscard]] int left(int y) const { return int(std::ceil(m_g.ApexX - halfWidth(y))); }
    [[nodiscard]] int right(int y) const { return int(std::floor(m_g.ApexX + halfWidth(y))); }
    [[nodiscard]] double halfWidth(int y) const
    {
        return double(y - m_g.OriginY) * m_g.SideLen / (2.0 * m_g.TriHeight);
    }

    const LatticeGeometry &m_g;
    bool m_inside;
};

// The pixels of the picture that discs and number cells drawn later will cover, one bit each.
class Coverage
{
public:
    explicit Coverage(Size picture)
        : m_width(picture.width), m_height(picture.height), m_words((m_width + 63) / 64),
          m_bits(std::size_t(m_words) * std::size_t(std::max(m_height, 0)), 0)
    {
    }

    // Whether every pixel of row y from x1 up to x2 (excluded) inside the picture is covered.
    [[nodiscard]] bool covers(int y, int x1, int x2) const
    {
        if (!clip(y, x1, x2))
            return true;
        const std::uint64_t *row = m_bits.data() + std::size_t(y) * std::size_t(m_words);
        for (int w = x1 / 64; w <= (x2 - 1) / 64; ++w) {
            if ((row[w] & mask(w, x1, x2)) != mask(w, x1, x2))
                return false;
        }
        return true;
    }

    void cover(int y, int x1, int x2)
    {
        if (!clip(y, x1, x2))
            return;
        std::uint64_t *row = m_bits.data() + std::size_t(y) * std::size_t(m_words);
        for (int w = x1 / 64; w <= (x2 - 1) / 64; ++w)
            row[w] |= mask(w, x1, x2);
    }

private:
    bool clip(int y, int &x1, int &x2) const
    {
        x1 = std::max(x1, 0);
        x2 = std::min(x2, m_width);
        return y >= 0 && y < m_height && x1 < x2;
    }

    // The bits of word w for the pixels x1 up to x2 (excluded).
    static std::uint64_t mask(int w, int x1, int x2)
    {
        const int from = std::max(x1 - w * 64, 0);
        const int to = std::min(x2 - w * 64, 64);
        const std::uint64_t below = to == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << to) - 1;
        return below & ~((std::uint64_t(1) << from) - 1);
    }

    int m_width;
    int m_height;
    int m_words;
    std::vector<std::uint64_t> m_bits;
};

// A marker's pixels, row by row: its disc and its number's cell.
template<typename F> void forMarkerRows(Point p, Cell cell, F f)
{
    for (int dy = -14; dy <= 14; ++dy) {
        const int half = markerDiscHalfWidth(dy);
        f(p.y + dy, p.x - half, p.x + half + 1);
    }
    for (int y = cell.topLeft.y; y < cell.topLeft.y + cell.size.height; ++y)
        f(y, cell.topLeft.x, cell.topLeft.x + cell.size.width);
}

// The steps that are drawn: all of a path up to kFullPathSteps; of a longer one, pours ending
// at evenly spread steps before its tail, then every step of the tail.
std::vector<std::uint64_t> chosenSteps(std::uint64_t n)
{
    std::vector<std::uint64_t> chosen;
    if (n <= kFullPathSteps) {
        chosen.resize(n);
        std::iota(chosen.begin(), chosen.end(), std::uint64_t(0));
        return chosen;
    }
    const std::uint64_t tail = n - kPathTailSteps;
    chosen.reserve(kPathSampledPours + kPathTailSteps);
    for (std::uint64_t j = 0; j < kPathSampledPours; ++j)
        chosen.push_back(static_cast<std::uint64_t>(static_cast<unsigned __int128>(j) * tail /
                                                    kPathSampledPours));
    for (std::uint64_t i = tail; i < n; ++i)
        chosen.push_back(i);
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
}

// Later markers lie over earlier ones. Going backwards, a marker whose pixels are all covered
// by those after it would not be seen; it is left out, which changes no pixel of the picture
// and keeps a long path on few points within a frame.
std::vector<bool> visibleMarkers(const std::vector<Point> &points, const std::vector<Cell> &cells,
                                 Size picture)
{
    Coverage coverage(picture);
    std::vector<bool> visible(points.size(), false);
    for (std::size_t k = points.size(); k-- > 0;) {
        forMarkerRows(points[k], cells[k], [&](int y, int x1, int x2) {
            visible[k] = visible[k] || !coverage.covers(y, x1, x2);
        });
        if (visible[k])
            forMarkerRows(points[k], cells[k],
                          [&](int y, int x1, int x2) { coverage.cover(y, x1, x2); });
    }
    return visible;
}

} // namespace

int markerDiscHalfWidth(int dy)
{
    assert(-14 <= dy && dy <= 14);
    // The pixels whose centres lie within sqrt(14 × 14 + 10) of the disc's centre: the rim of
    // the box (x - 14, y - 14, x + 15, y + 15) passes 14 pixels from it.
    int half = 0;
    while ((half + 1) * (half + 1) + dy * dy <= 14 * 14 + 10)
        ++half;
    return half;
}

Point pathPointOf(const LatticeGeometry &g, const CanState &state)
{
    return PathPlace(g).point(g.StatePoint(state.A, state.B));
}

void paintSolutionPath(Canvas &canvas, const LatticeGeometry &g, const StepSequence *steps,
                       const std::function<void()> &between)
{
    if (!steps || steps->size() == 0) {
        if (between)
            between();
        return;
    }
    canvas.setFontSize(12);
    const std::vector<std::uint64_t> chosen = chosenSteps(steps->size());

    // Connections first, each into a chosen step from the step before it.
    const PathPlace place(g);
    std::vector<Point> points(chosen.size());
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        const std::uint64_t i = chosen[k];
        points[k] = place.point(pointOfStep(g, *steps, i));
        if (i == 0)
            continue;
        const Point from = k > 0 && chosen[k - 1] == i - 1
                               ? points[k - 1]
                               : place.point(pointOfStep(g, *steps, i - 1));
        paintConnection(canvas, from, points[k]);
    }

    if (between) {
        between();
        canvas.setFontSize(12);
    }
    prepareMarkers(canvas);
    std::vector<Cell> cells;
    cells.reserve(chosen.size());
    for (std::size_t k = 0; k < chosen.size(); ++k)
        cells.push_back(place.cell(canvas, points[k], std::to_string(chosen[k])));
    const std::vector<bool> visible = visibleMarkers(points, cells, g.box());
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (visible[k])
            paintMarker(canvas, points[k], cells[k], chosen[k]);
    }
}
