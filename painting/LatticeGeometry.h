#pragma once
// Where the lattice lies in the paint box and where each of its points is drawn. All
// coordinates are whole pixels, origin at the top left, y growing downward.

#include "PaintValues.h"

#include <cstdint>

// Rounds to the nearest integer, a value half-way between two going to the even one
// (213.5 gives 214, 470.5 gives 470).
[[nodiscard]] std::int64_t roundHalfEven(double value);

class LatticeGeometry
{
public:
    // For a paint box of `box` pixels and can A of `capA` >= 1.
    LatticeGeometry(Size box, std::int32_t capA);

    std::int32_t SideLen;
    std::int32_t TriHeight;
    std::int32_t OriginX;
    std::int32_t OriginY;
    std::int32_t ApexX;

    [[nodiscard]] std::int32_t capA() const { return m_capA; }
    [[nodiscard]] Size box() const { return m_box; }
    // A box 120 pixels or less wide or high leaves no room for the triangle.
    [[nodiscard]] bool hasTriangle() const { return SideLen > 0 && TriHeight > 0; }
    [[nodiscard]] std::int32_t baseY() const { return OriginY + TriHeight; }
    [[nodiscard]] Point apex() const { return {ApexX, OriginY}; }
    [[nodiscard]] Point leftBaseCorner() const { return {OriginX, baseY()}; }
    [[nodiscard]] Point rightBaseCorner() const { return {OriginX + SideLen, baseY()}; }

    // The lattice at depth k, 0 <= k <= capA: the row of the states with A = capA - k, its ends
    // on the sides B = 0 (left) and C = 0 (right), and the base points k steps from either
    // base corner. Products of k and the sizes are taken in 64 bits.
    [[nodiscard]] std::int32_t RowY(std::int64_t k) const;
    [[nodiscard]] std::int32_t LeftEnd(std::int64_t k) const;
    [[nodiscard]] std::int32_t RightEnd(std::int64_t k) const;
    [[nodiscard]] std::int32_t BaseFromLeft(std::int64_t k) const;
    [[nodiscard]] std::int32_t BaseFromRight(std::int64_t k) const;

    // The point of the state (A, B, capA - A - B). Other formulas than the lattice's, so it may
    // lie a pixel beside the crossing of the state's lattice lines. Any A and B are taken; a
    // point that far off the picture is held at about a billion pixels.
    [[nodiscard]] Point StatePoint(std::int32_t A, std::int32_t B) const;

private:
    [[nodiscard]] double depth(std::int64_t k) const; // k × TriHeight / capA

    Size m_box;
    std::int32_t m_capA;
};
