#include "PageTexts.h"

namespace {

using std::to_string;

char letter(Can can)
{
    return char('A' + int(can));
}

std::string counted(std::uint64_t n, const char *one, const char *many)
{
    return to_string(n) + ' ' + (n == 1 ? one : many);
}

std::string pours(std::uint64_t n)
{
    return counted(n, "Umfüllung", "Umfüllungen");
}

std::string hints(std::uint64_t n)
{
    return counted(n, "Tipp", "Tipps");
}

std::string hintText(const PourHint &hint)
{
    switch (hint.kind) {
    case PourHint::Kind::Next:
        return "Tipp: " + pourName(hint.next) + " gießen, dann bist du nach " +
               pours(hint.pours) + " am Ziel.";
    case PourHint::Kind::Unreachable:
        return "Von hier aus ist das Zielvolumen nicht erreichbar.";
    case PourHint::Kind::Unknown:
        return "Bei diesen Volumen kann ich keinen Tipp geben.";
    case PourHint::Kind::Solved:
        break;
    }
    return {};
}

// The can that holds the goal, A before B before C.
Can holder(const CanState &state, std::int32_t goal)
{
    if (state.A == goal)
        return Can::A;
    return state.B == goal ? Can::B : Can::C;
}

std::string stateText(const CanState &s)
{
    return '(' + to_string(s.A) + ',' + to_string(s.B) + ',' + to_string(s.C) + ')';
}

} // namespace

std::string pourName(Pour pour)
{
    return std::string(1, letter(pour.from)) + " in " + letter(pour.into);
}

std::string gameStatus(const PouringGame &game, const GameNote &note, const PourHint &fewest)
{
    const std::string tally = pours(game.pours()) + ", " + hints(game.hintsUsed());
    if (game.isSolved()) {
        std::string text = "Geschafft! Kanne ";
        text += letter(holder(game.state(), game.goal()));
        text += " enthält " + to_string(game.goal()) + ".\n" + tally + ".\n";
        if (fewest.kind == PourHint::Kind::Solved)
            return text + "Schon der Anfang hält das Zielvolumen.";
        if (fewest.kind != PourHint::Kind::Next)
            return text + "Den kürzesten Weg kann ich hier nicht bestimmen.";
        text += "Der kürzeste Weg braucht " + pours(fewest.pours) + '.';
        if (game.pours() == fewest.pours)
            text += " Kürzer geht es nicht!";
        return text;
    }
    std::string text = "Gieße um, bis eine Kanne " + to_string(game.goal()) +
                       " enthält. Klicke einen Kreis an oder tippe zwei Buchstaben: A B gießt A "
                       "in B.\n" +
                       tally + '.';
    if (fewest.kind == PourHint::Kind::Unreachable)
        return text + "\nDas Zielvolumen ist nicht erreichbar.";
    if (note.hint)
        text += '\n' + hintText(*note.hint);
    if (note.refused)
        text += '\n' + pourName(*note.refused) + " gießen bewegt nichts.";
    if (note.source) {
        text += '\n';
        text += letter(*note.source);
        text += " in …";
    }
    return text;
}

std::string describeDiagram(const DiagramVolumes &v, const StepSequence *steps,
                            std::optional<std::uint64_t> markedStep)
{
    std::string text = "Dreiecksgitter aller Verteilungen für Kanne A " + to_string(v.capA) +
                       ", Kanne B " + to_string(v.capB) + ", Kanne C " + to_string(v.capC) +
                       " und Zielvolumen " + to_string(v.goal) + '.';
    if (!steps || steps->size() == 0)
        return text;
    const std::uint64_t count = steps->size() - 1;
    text += " Weg mit " + to_string(count) + (count == 1 ? " Umfüllung" : " Umfüllungen") +
            " von " + stateText(steps->state(0)) + " nach " + stateText(steps->state(count)) +
            '.';
    if (markedStep && *markedStep < steps->size())
        text += " Markiert: Schritt " + to_string(*markedStep) + ", " +
                stateText(steps->state(*markedStep)) + '.';
    return text;
}

std::string describeCans(const Capacities &caps, const CanState &state)
{
    return "A " + to_string(state.A) + " von " + to_string(caps.A) + ", B " + to_string(state.B) +
           " von " + to_string(caps.B) + ", C " + to_string(state.C) + " von " +
           to_string(caps.C);
}
