/*
 * Gives the German tooltip texts for the solution list. noSolutionReason() tests the possible
 * causes in a fixed order and returns the first that holds; later tests build on the earlier ones,
 * and the one that searches for solutions comes last. It takes for granted that the list is empty
 * and does not check that itself.
 */
#include "ListExplanation.h"

#include "MainMenu.h"
#include "NumberReading.h"
#include "ShortestSolutions.h"

#include <numeric>

QString listMeaning(bool shortestWays)
{
    if (shortestWays)
        return QStringLiteral("Jeder erreichbare Zustand mit dem Zielvolumen, mit der kleinsten Zahl "
                              "von Umfüllungen über alle sechs Arten zu gießen.");
    return QStringLiteral("Die Zustände mit dem Zielvolumen, die die beiden festen Umfüllfolgen "
                          "erreichen (A → B → C → A oder A → C → B → A), mit der Zahl der "
                          "Umfüllungen der kürzeren.");
}

QString noSolutionReason(const VolumeTexts &texts, bool shortestWays)
{
    // The volumes are read only after this has found no unreadable text.
    if (const std::optional<QString> unreadable = unreadableVolume(texts))
        return *unreadable;
    const std::int32_t capA = ReadVolume(texts[0].toStdString());
    std::int32_t capB = ReadVolume(texts[1].toStdString());
    std::int32_t capC = ReadVolume(texts[2].toStdString());
    const std::int32_t goal = ReadVolume(texts[3].toStdString());
    // B is named first when both are larger than A: capacities 5, 8 and 7 name B (8).
    if (!shortestWays && (capB > capA || capC > capA))
        return QStringLiteral("Die festen Umfüllfolgen brauchen Kanne A als größte Kanne; "
                              "hier ist %1 größer als A (%2).")
            .arg(capB > capA ? QStringLiteral("B (%1)").arg(capB) : QStringLiteral("C (%1)").arg(capC))
            .arg(capA);
    if (goal > capA)
        return QStringLiteral("Das Zielvolumen %1 ist größer als Kanne A (%2), die alles enthält.")
            .arg(goal)
            .arg(capA);
    // A can larger than A is never filled beyond what A held.
    capB = std::min(capB, capA);
    capC = std::min(capC, capA);
    // For A 6, B 10 and C 9 the capped capacities give divisor 6, so goal 4 is explained here;
    // uncapped, the divisor would be 1 and this reason would be missed.
    const std::int32_t divisor = std::gcd(capA, std::gcd(capB, capC));
    if (goal % divisor != 0)
        return QStringLiteral("Keine Kanne kann je %1 enthalten: Jede Füllung ist ein Vielfaches "
                              "von %2, dem größten gemeinsamen Teiler von %3, %4 und %5.")
            .arg(goal)
            .arg(divisor)
            .arg(capA)
            .arg(capB)
            .arg(capC);
    // Only the fixed runs need this test; the first next() decides, as one solution is enough.
    if (!shortestWays && shortestSolutions(capA, capB, capC, goal)->next())
        return QStringLiteral("Die beiden festen Umfüllfolgen erreichen keinen Zustand mit dem "
                              "Zielvolumen, andere Umfüllungen schon: Ansicht › Kürzeste Wege "
                              "(%1) zeigt sie.")
            .arg(kShortestWaysKey.toString(QKeySequence::NativeText));
    return QStringLiteral("Von der vollen Kanne A aus erreicht keine Folge von Umfüllungen einen "
                          "Zustand mit dem Zielvolumen.");
}
