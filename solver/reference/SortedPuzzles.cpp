/*
 * Folds the states `walk` reports for each triple into a map from volume to fewest pours, turns
 * the entries within the query's limits into puzzles, and sorts them after the loops.
 */
#include "SortedPuzzles.h"

#include <algorithm>
#include <map>

std::vector<FoundPuzzle> sortedPuzzles(const PuzzleQuery &query, const TripleWalk &walk)
{
    std::vector<FoundPuzzle> puzzles;
    for (std::int32_t capA = 1; capA <= query.maxCapacity; ++capA) {
        for (std::int32_t capB = 1; capB <= capA; ++capB) {
            // Starting at capB keeps one of two mirrored triples: (8,3,5) stays, (8,5,3) is
            // skipped.
            for (std::int32_t capC = query.withoutMirrors ? capB : 1; capC <= capA; ++capC) {
                // Goal by goal in rising order, each with the fewest pours of a state holding it.
                std::map<std::int32_t, std::uint64_t> fewest;
                walk(capA, capB, capC, [&](const CanState &state, std::uint64_t pours) {
                    for (const std::int32_t volume : {state.A, state.B, state.C}) {
                        const auto [known, added] = fewest.try_emplace(volume, pours);
                        if (!added)
                            known->second = std::min(known->second, pours);
                    }
                });
                for (const auto &[goal, pours] : fewest) {
                    // The limits test the minimum: with fewestPours 5, a goal held after 2 pours
                    // is dropped even if another state holds it after 7.
                    if (goal >= 1 && goal < capA && query.fewestPours <= pours &&
                        pours <= query.mostPours)
                        puzzles.push_back({capA, capB, capC, goal, pours});
                }
            }
        }
    }
    // Puzzles were pushed with capA, capB, capC and goal rising; stability keeps that order among
    // equal pours.
    std::stable_sort(puzzles.begin(), puzzles.end(),
                     [](const FoundPuzzle &x, const FoundPuzzle &y) { return x.pours > y.pours; });
    return puzzles;
}
