/*
 * Explains a list of solutions: what its entries mean, and why it is empty. The reasons are tried
 * from the simplest to the most costly, and the first that applies is returned, so each later
 * sentence can take the earlier conditions as settled. Which list is meant, fixed runs or shortest
 * ways, decides which of the tests apply.
 */
#include "ListExplanation.h"

#include "NumberReading.h"
#include "ShortestSolutions.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

std::string listMeaning(bool shortestWays)
{
    if (shortestWays)
        return "Jeder erreichbare Zustand mit dem Zielvolumen, mit der kleinsten Zahl "
               "von Umfüllungen über alle sechs Arten zu gießen.";
    return "Die Zustände mit dem Zielvolumen, die die beiden festen Umfüllfolgen "
           "erreichen (A → B → C → A oder A → C → B → A), mit der Zahl der "
           "Umfüllungen der kürzeren.";
}

// Call this only for a list that came out empty: the sentences about the fixed runs and about free
// pouring state that outcome without checking it.
std::string noSolutionReason(const VolumeTexts &texts, bool shortestWays,
                             std::string_view shortestWaysCommand)
{
    // Has to come first, since the tests below calculate with the four texts as numbers.
    if (std::optional<std::string> unreadable = unreadableVolume(texts))
        return std::move(*unreadable);
    const std::int32_t capA = ReadVolume(texts[0]);
    std::int32_t capB = ReadVolume(texts[1]);
    std::int32_t capC = ReadVolume(texts[2]);
    const std::int32_t goal = ReadVolume(texts[3]);
    const auto number = [](std::int32_t n) { return std::to_string(n); };
    // Applies to the fixed runs alone; the shortest ways allow a larger B or C. If both exceed A,
    // only B is named.
    if (!shortestWays && (capB > capA || capC > capA))
        return "Die festen Umfüllfolgen brauchen Kanne A als größte Kanne; hier ist " +
               (capB > capA ? "B (" + number(capB) + ")" : "C (" + number(capC) + ")") +
               " größer als A (" + number(capA) + ").";
    if (goal > capA)
        return "Das Zielvolumen " + number(goal) + " ist größer als Kanne A (" + number(capA) +
               "), die alles enthält.";
    // A can larger than A is never filled beyond what A held.
    capB = std::min(capB, capA);
    capC = std::min(capC, capA);
    // The capped sizes matter here: 6, 4 and 9 become 6, 4 and 6 with divisor 2, so a goal of 3 is
    // refused, while the uncapped 9 would make the divisor 1.
    const std::int32_t divisor = std::gcd(capA, std::gcd(capB, capC));
    if (goal % divisor != 0)
        return "Keine Kanne kann je " + number(goal) +
               " enthalten: Jede Füllung ist ein "
               "Vielfaches von " +
               number(divisor) + ", dem größten gemeinsamen Teiler von " + number(capA) + ", " +
               number(capB) + " und " + number(capC) + ".";
    // One solution is enough to show that other pours reach the goal, so only the first is asked
    // for. For the list of shortest ways the search is skipped, because its emptiness already
    // gives the answer below.
    if (!shortestWays && shortestSolutions(capA, capB, capC, goal)->next())
        return "Die beiden festen Umfüllfolgen erreichen keinen Zustand mit dem Zielvolumen, "
               "andere Umfüllungen schon: " +
               std::string(shortestWaysCommand) + " zeigt sie.";
    return "Von der vollen Kanne A aus erreicht keine Folge von Umfüllungen einen Zustand mit "
           "dem Zielvolumen.";
}
