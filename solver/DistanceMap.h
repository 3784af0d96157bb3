#pragma once
// How far every distribution is: the least number of pours of the reachable states along the
// border of the region, where every reachable state but the start lies (after a pour one can is
// empty or full). The border is taken side by side; for any stretch of a side the least pours of
// its reachable states come in a few steps of O(log capA), so a picture of the largest volumes
// asks one stretch a pixel.

#include "CanState.h"
#include "ShortestWays.h"

#include <array>
#include <cstdint>
#include <optional>

class DistanceMap
{
public:
    // capA, capB, capC >= 1, as the edits read them; a capacity above capA counts as capA.
    DistanceMap(std::int32_t capA, std::int32_t capB, std::int32_t capC);

    // The sides of the region, each a line of states numbered by t:
    //   CEmpty (capA - t, t, 0), t = B          AEmpty (0, t, capA - t), t = B
    //   BFull  (capA - capB - t, capB, t), t = C BEmpty (capA - t, 0, t), t = C
    //   CFull  (capA - capC - t, t, capC), t = B
    enum class Side
    {
        CEmpty,
        BFull,
        CFull,
        AEmpty,
        BEmpty
    };
    static constexpr std::array<Side, 5> kSides{Side::CEmpty, Side::BFull, Side::CFull,
                                                Side::AEmpty, Side::BEmpty};
    // The numbers t of a side's states; first > last where the side holds none.
    struct Range
    {
        std::int64_t first = 0;
        std::int64_t last = -1;
    };
    [[nodiscard]] Range range(Side side) const;
    [[nodiscard]] CanState state(Side side, std::int64_t t) const;

    // The least pours of the reachable states numbered first..last of a side, apart for those the
    // fixed runs pass (the start cycle) and those only other pours reach.
    struct Nearest
    {
        std::optional<std::uint64_t> onRuns;
        std::optional<std::uint64_t> offRuns;

        [[nodiscard]] bool reachable() const { return onRuns || offRuns; }
        // The least of both; only for a reachable stretch.
        [[nodiscard]] std::uint64_t least() const;
    };
    [[nodiscard]] Nearest nearest(Side side, std::int64_t first, std::int64_t last) const;

    [[nodiscard]] const ShortestWays &ways() const { return m_ways; }

private:
    ShortestWays m_ways;
};
