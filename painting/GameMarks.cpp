#include "GameMarks.h"

#include <utility>

namespace {

void ring(Canvas &canvas, Point p, int radius)
{
    canvas.Ellipse(p.x - radius, p.y - radius, p.x + radius + 1, p.y + radius + 1);
}

} // namespace

void paintGameMarks(Canvas &canvas, const LatticeGeometry &geometry, const CanState &current,
                    std::span<const CanState> targets)
{
    canvas.setPenStyle(PenStyle::psSolid);
    canvas.setPenWidth(kTargetRingWidth);
    canvas.setBrushStyle(BrushStyle::bsClear);
    canvas.setPenColor(clTeal);
    for (const CanState &target : targets)
        ring(canvas, geometry.StatePoint(target.A, target.B), kTargetRingRadius);
    canvas.setPenWidth(kCurrentRingWidth);
    canvas.setPenColor(clFuchsia);
    ring(canvas, geometry.StatePoint(current.A, current.B), kCurrentRingRadius);
}

DiagramOverlay gameMarks(const CanState &current, std::vector<CanState> targets)
{
    return
        [current, targets = std::move(targets)](Canvas &canvas, const LatticeGeometry &geometry) {
            paintGameMarks(canvas, geometry, current, targets);
        };
}

std::optional<std::size_t> targetAt(const LatticeGeometry &geometry,
                                    std::span<const CanState> targets, Point click)
{
    std::optional<std::size_t> nearest;
    std::int64_t best = std::int64_t(kTargetClickRadius) * kTargetClickRadius;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Point p = geometry.StatePoint(targets[i].A, targets[i].B);
        const std::int64_t dx = std::int64_t(p.x) - click.x;
        const std::int64_t dy = std::int64_t(p.y) - click.y;
        const std::int64_t distance = dx * dx + dy * dy;
        if (distance < best || (distance == best && !nearest)) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}
