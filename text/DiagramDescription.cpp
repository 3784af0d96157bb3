/*
 * Builds the German description of the diagram: the volumes first, then a sentence for the path if
 * it has any steps, then one for the marked step. The path is told by its length and its two end
 * states, both read from the step sequence by index.
 */
#include "DiagramDescription.h"

namespace {

using std::to_string;

std::string stateText(const CanState &s)
{
    return '(' + to_string(s.A) + ',' + to_string(s.B) + ',' + to_string(s.C) + ')';
}

} // namespace

std::string diagramDescription(const DiagramVolumes &v, const StepSequence *steps,
                               std::optional<std::uint64_t> markedStep)
{
    std::string text = "Dreiecksgitter aller Verteilungen für Kanne A " + to_string(v.capA) +
                       ", Kanne B " + to_string(v.capB) + ", Kanne C " + to_string(v.capC) +
                       " und Zielvolumen " + to_string(v.goal) + '.';
    if (!steps || steps->size() == 0)
        return text;
    // The sequence counts the start as a state, so 4 states make 3 pours, and the same number is
    // the index of the last state. The return above for an empty sequence keeps this unsigned
    // subtraction from wrapping around.
    const std::uint64_t pours = steps->size() - 1;
    text += " Weg mit " + to_string(pours) + (pours == 1 ? " Umfüllung" : " Umfüllungen") +
            " von " + stateText(steps->state(0)) + " nach " + stateText(steps->state(pours)) + '.';
    if (markedStep && *markedStep < steps->size())
        text += " Markiert: Schritt " + to_string(*markedStep) + ", " +
                stateText(steps->state(*markedStep)) + '.';
    return text;
}
