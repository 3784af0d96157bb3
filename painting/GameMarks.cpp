/*
 * Paints the rings of the pouring game and finds the target that a click means. paintGameMarks
 * draws the plain targets, then the hinted one, then the current state, noting how far the rings
 * reach, and from that decides which corner letters to draw again on top. gameMarks wraps the same
 * painting as an overlay. targetAt measures from the same points as the target rings are centred
 * on, so the two must change together.
 */
#include "GameMarks.h"

#include "DiagramCaptions.h"
#include "SolutionPath.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

void ring(Canvas &canvas, Point p, int radius)
{
    canvas.Ellipse(p.x - radius, p.y - radius, p.x + radius + 1, p.y + radius + 1);
}

// A ring's reach: its point and how far its outer edge lies from it.
struct RingReach
{
    Point centre;
    int reach;
};

// The box of a letter's glyph: its cell less the two bottom rows, where no capital reaches and
// a path disc at the corner may lie.
bool touches(const RingReach &r, const CornerLetter &letter)
{
    // The distance runs from the centre to the nearest point of the box. A cell at (100, 50) of 10
    // by 16 pixels has right 109 and bottom 63; a centre at (120, 70) gives dx 11 and dy 7, and
    // 121 + 49 = 170 is within 18 × 18 = 324, so a ring of reach 18 touches it.
    const int left = letter.at.x, top = letter.at.y;
    const int right = left + letter.size.width - 1, bottom = top + letter.size.height - 3;
    const int dx = std::max({left - r.centre.x, 0, r.centre.x - right});
    const int dy = std::max({top - r.centre.y, 0, r.centre.y - bottom});
    return std::int64_t(dx) * dx + std::int64_t(dy) * dy <= std::int64_t(r.reach) * r.reach;
}

} // namespace

void paintGameMarks(Canvas &canvas, const LatticeGeometry &geometry, const CanState &current,
                    std::span<const CanState> targets, const GameMarkNotes &notes)
{
    std::vector<RingReach> rings;
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenWidth(kTargetRingWidth);
    canvas.setBrushStyle(BrushStyle::bsClear);
    canvas.setPenColor(clTeal);
    for (const CanState &target : targets) {
        // Left for its own orange ring below; without a hint the comparison is false for every
        // target.
        if (notes.hinted == target)
            continue;
        const Point p = geometry.StatePoint(target.A, target.B);
        ring(canvas, p, kTargetRingRadius);
        // The whole line width is added though only half of it lies outside the radius, which errs
        // towards redrawing a letter.
        rings.push_back({p, kTargetRingRadius + kTargetRingWidth});
    }
    // A hint that is not among the targets gets no ring.
    if (notes.hinted && std::find(targets.begin(), targets.end(), *notes.hinted) != targets.end()) {
        canvas.setPenWidth(kHintRingWidth);
        canvas.setPenColor(clHintOrange);
        const Point p = geometry.StatePoint(notes.hinted->A, notes.hinted->B);
        ring(canvas, p, kTargetRingRadius);
        rings.push_back({p, kTargetRingRadius + kHintRingWidth});
    }
    const Point here = pathPointOf(geometry, current); // around the path's disc
    if (notes.solved) {
        canvas.setPenColor(clSolvedGreen);
        canvas.setPenWidth(kSolvedRingWidth);
        ring(canvas, here, kCurrentRingRadius);
        canvas.setPenWidth(kSolvedOuterRingWidth);
        ring(canvas, here, kSolvedOuterRingRadius);
        rings.push_back({here, kSolvedOuterRingRadius + kSolvedOuterRingWidth});
    } else {
        canvas.setPenWidth(kCurrentRingWidth);
        canvas.setPenColor(clFuchsia);
        ring(canvas, here, kCurrentRingRadius);
        rings.push_back({here, kCurrentRingRadius + kCurrentRingWidth});
    }

    // The letters that a ring comes near, again on top. A letter lies within a few of its own
    // heights of its corner, so rings far from every corner leave the font as it was.
    const Point corners[] = {{geometry.ApexX, geometry.OriginY},
                             {geometry.OriginX + geometry.SideLen, geometry.baseY()},
                             {geometry.OriginX, geometry.baseY()}};
    // A cheap test before cornerLetters is called: a teal ring, with reach 18, counts as near
    // within 98 pixels of a corner.
    const bool nearCorner = std::any_of(rings.begin(), rings.end(), [&](const RingReach &r) {
        return std::any_of(std::begin(corners), std::end(corners), [&](Point c) {
            const std::int64_t dx = c.x - r.centre.x, dy = c.y - r.centre.y;
            const std::int64_t near = r.reach + 80;
            return dx * dx + dy * dy <= near * near;
        });
    });
    if (!nearCorner)
        return;
    for (const CornerLetter &letter : cornerLetters(canvas, geometry)) {
        if (std::none_of(rings.begin(), rings.end(),
                         [&](const RingReach &r) { return touches(r, letter); }))
            continue;
        canvas.setPenStyle(PenStyle::psClear);
        // Setting a colour turns the clear brush solid, so the style must be cleared again
        // afterwards.
        canvas.setBrushColor(clWhite);
        canvas.Rectangle(letter.at.x, letter.at.y, letter.at.x + letter.size.width + 1,
                         letter.at.y + letter.size.height - 1);
        canvas.setBrushStyle(BrushStyle::bsClear);
        canvas.TextOut(letter.at.x, letter.at.y, letter.text);
        canvas.setPenStyle(PenStyle::psSolid);
    }
}

DiagramOverlay gameMarks(const CanState &current, std::vector<CanState> targets,
                         const GameMarkNotes &notes)
{
    // The overlay holds its own copies, so it may run after the caller's values are gone.
    return [current, targets = std::move(targets), notes](Canvas &canvas,
                                                          const LatticeGeometry &geometry) {
        paintGameMarks(canvas, geometry, current, targets, notes);
    };
}

std::optional<std::size_t> targetAt(const LatticeGeometry &geometry,
                                    std::span<const CanState> targets, Point click, int reach)
{
    std::optional<std::size_t> nearest;
    std::int64_t best = std::int64_t(reach) * reach;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Point p = geometry.StatePoint(targets[i].A, targets[i].B);
        const std::int64_t dx = std::int64_t(p.x) - click.x;
        const std::int64_t dy = std::int64_t(p.y) - click.y;
        const std::int64_t distance = dx * dx + dy * dy;
        // The second condition admits a target exactly at the limit: with reach 20, an offset of
        // (12, 16) gives 400, equal to the starting best. Once one is found, an equal distance no
        // longer replaces it.
        if (distance < best || (distance == best && !nearest)) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}
