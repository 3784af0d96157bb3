/*
 * Explains in German whether and how fast a goal volume can be reached, and fills the legend of
 * the distance map. reachReason goes from plain arithmetic to two searches, and each later step
 * relies on the earlier ones having let the goal through. puzzleProblem and distanceLegend take
 * their reason from it, so both give the same wording.
 */
#include "DistanceTexts.h"

#include "GameTexts.h"
#include "ListKind.h"
#include "ShortestWays.h"

#include <algorithm>
#include <numeric>

namespace {

using std::to_string;

std::string poursText(std::uint64_t n)
{
    return to_string(n) + (n == 1 ? " Umfüllung" : " Umfüllungen");
}

std::string stateText(const CanState &s)
{
    return "(" + to_string(s.A) + "," + to_string(s.B) + "," + to_string(s.C) + ")";
}

std::optional<Solution> fewest(ListKind kind, const DiagramVolumes &v)
{
    return fewestPoursSolution(kind, v.capA, v.capB, v.capC, v.goal);
}

} // namespace

std::string reachReason(const DiagramVolumes &v)
{
    const std::string goal = to_string(v.goal);
    // The divisor test below cannot stand in for this one: with cans 8, 5 and 3 the divisor is 1,
    // which lets a goal of 9 pass.
    if (v.goal > v.capA)
        return "Nicht erreichbar: Das Zielvolumen " + goal + " ist größer als Kanne A (" +
               to_string(v.capA) + "), die alles enthält.";
    // A can larger than A never holds more than A's content, so it counts as a can of A's size.
    // With 4, 6 and 8 the capped sizes are 4, 4 and 4 and the divisor is 4, which rules out a goal
    // of 2; uncapped, the divisor 2 would let it through.
    const std::int32_t capB = std::min(v.capB, v.capA);
    const std::int32_t capC = std::min(v.capC, v.capA);
    const std::int32_t divisor = std::gcd(v.capA, std::gcd(capB, capC));
    if (v.goal % divisor != 0)
        return "Nicht erreichbar: Jede Umfüllung bewegt ein Vielfaches von " + to_string(divisor) +
               ", dem größten gemeinsamen Teiler von " + to_string(v.capA) + ", " +
               to_string(capB) + " und " + to_string(capC) + ", also enthält keine Kanne je " +
               goal + ".";
    const std::optional<Solution> free = fewest(ListKind::ShortestWays, v);
    if (!free)
        return "Nicht erreichbar: Keine Folge von Umfüllungen führt von der vollen Kanne A zu " +
               goal + ".";
    const std::string least = stateText(free->state) + " mit " + poursText(free->pours);
    // The same question for the fixed runs alone. They can miss a goal that free pouring reaches,
    // or need more pours for it, and each case has its own sentence below.
    const std::optional<Solution> runs = fewest(ListKind::FixedRuns, v);
    if (!runs)
        return "Nur mit freiem Umfüllen erreichbar: " + least +
               ". Die festen Umfüllfolgen erreichen " + goal + " nie.";
    if (runs->pours == free->pours)
        return "Erreichbar: " + least + ", so schnell wie mit den festen Umfüllfolgen.";
    return "Erreichbar: " + least + "; die festen Umfüllfolgen brauchen " + poursText(runs->pours) +
           ".";
}

std::string puzzleProblem(const DiagramVolumes &v)
{
    // Such a goal can be reached, but the full can A meets it before the first pour, so it needs a
    // test of its own beside the search.
    if (v.goal == v.capA)
        return std::string(kStartHoldsGoal);
    if (!fewest(ListKind::ShortestWays, v))
        return reachReason(v);
    return {};
}

DistanceLegend distanceLegend(const DiagramVolumes &v, std::uint64_t count,
                              const ShortestWays::Farthest &far, bool goal)
{
    // The texts are matched by position, so their order must follow DistanceLegend. With `goal`
    // false the last one is empty, while the line naming the goal volume is built either way.
    return {
        "Entfernungen (wenigste Umfüllungen)",
        to_string(count) + (count == 1 ? " Verteilung erreichbar" : " Verteilungen erreichbar"),
        "am weitesten: " + stateText(far.state) + " mit " + poursText(far.pours),
        "von den festen Umfüllfolgen erreicht",
        "nur mit freiem Umfüllen erreichbar",
        "hält das Zielvolumen " + to_string(v.goal),
        "Farbe je Bildpunkt: die wenigsten Umfüllungen seiner Verteilungen; grauer Rand: nur frei "
        "erreichbar",
        goal ? reachReason(v) : std::string(),
    };
}
