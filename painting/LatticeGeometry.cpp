/*
 * Fits an equilateral triangle into the paint box and turns lattice depths and states into pixels.
 * The constructor derives the side from the box, then the height from the side, then the centred
 * origin and the apex; the other methods scale by these fields, and their results pass through
 * roundHalfEven and toPixel.
 */
#include "LatticeGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kTwoBySqrt3 = 1.1547005383792515;
constexpr double kHalfSqrt3 = 0.8660254037844386;

// Keeps far-off points (only possible for step lines that no run wrote) in the int range.
std::int32_t toPixel(std::int64_t value)
{
    constexpr std::int64_t limit = 1 << 30;
    return static_cast<std::int32_t>(std::clamp(value, -limit, limit));
}

} // namespace

std::int64_t roundHalfEven(double value)
{
    // Spelled out rather than left to the floating-point rounding mode.
    constexpr double limit = 4.0e18;
    value = std::clamp(value, -limit, limit);
    double whole = std::floor(value);
    const double fraction = value - whole;
    // Holds below zero too: -2.5 floors to -3, whose fmod is -1, so it goes up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<std::int64_t>(whole);
}

LatticeGeometry::LatticeGeometry(Size box, std::int32_t capA)
    : m_box(box), m_capA(std::max(capA, 1))
{
    const int W = box.width;
    const int H = box.height;
    SideLen = toPixel(roundHalfEven((H - 120) * kTwoBySqrt3));
    // The narrower direction decides, leaving about 60 pixels on each side. A box of 600 by 400
    // gives side 323, height 280, origin (138, 60) and ApexX 299.
    if (W - 120 < SideLen)
        SideLen = W - 120;
    TriHeight = toPixel(roundHalfEven(SideLen * kHalfSqrt3));
    OriginX = (W - SideLen) / 2;
    OriginY = (H - TriHeight) / 2;
    ApexX = (SideLen / 2) + OriginX;
}

double LatticeGeometry::depth(std::int64_t k) const
{
    return static_cast<double>(k * TriHeight) / m_capA;
}

std::int32_t LatticeGeometry::RowY(std::int64_t k) const
{
    return toPixel(roundHalfEven(OriginY + depth(k)));
}

std::int32_t LatticeGeometry::LeftEnd(std::int64_t k) const
{
    return toPixel(roundHalfEven(ApexX - depth(k) / kSqrt3));
}

std::int32_t LatticeGeometry::RightEnd(std::int64_t k) const
{
    return toPixel(roundHalfEven(ApexX + depth(k) / kSqrt3));
}

std::int32_t LatticeGeometry::BaseFromLeft(std::int64_t k) const
{
    return toPixel(roundHalfEven(OriginX + static_cast<double>(k * SideLen) / m_capA));
}

std::int32_t LatticeGeometry::BaseFromRight(std::int64_t k) const
{
    return toPixel(roundHalfEven((OriginX + SideLen) - static_cast<double>(k * SideLen) / m_capA));
}

Point LatticeGeometry::StatePoint(std::int32_t A, std::int32_t B) const
{
    // The evaluation order decides the rounding of half-way points; keep it.
    const std::int64_t depthOfA = std::int64_t(m_capA) - A;
    // Each unit missing from A moves the row's left end half a step left, and each unit of B a
    // full step right. With that box, capA 8, A 3 and B 5: 299 - 100.9375 + 201.875 rounds to x
    // 400, and y is 60 + 175 = 235.
    double t = depthOfA / 2.0;
    t = t * SideLen;
    t = t / m_capA;
    const double u = ApexX - t;
    const double v = static_cast<double>(std::int64_t(B) * SideLen) / m_capA;
    const std::int64_t x = roundHalfEven(u + v);
    const std::int64_t y = roundHalfEven(OriginY + depth(depthOfA));
    return {toPixel(x), toPixel(y)};
}
