#include "GameTexts.h"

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
        return "Tipp: " + pourText(hint.next) + " gießen, dann bist du nach " +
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

} // namespace

std::string pourText(Pour pour)
{
    return std::string{letter(pour.from)} + " in " + letter(pour.into);
}

std::string playedPourText(std::uint64_t number, Pour pour)
{
    return std::to_string(number) + ": " + letter(pour.from) + " → " + letter(pour.into);
}

std::string gameStatusText(const PouringGame &game, const GameNote &note, const PourHint &fewest,
                           bool touch)
{
    const std::string tally = pours(game.pours()) + ", " + hints(game.hintsUsed());
    if (game.isSolved()) {
        std::string text = "Geschafft! Kanne " + std::string{letter(holder(game.state(), game.goal()))} +
                           " enthält " + to_string(game.goal()) + ".\n" + tally + ".\n";
        if (fewest.kind == PourHint::Kind::Solved)
            text += kStartHoldsGoal;
        else if (fewest.kind != PourHint::Kind::Next)
            text += "Den kürzesten Weg kann ich hier nicht bestimmen.";
        else {
            text += "Der kürzeste Weg braucht " + pours(fewest.pours) + '.';
            if (game.pours() == fewest.pours)
                text += " Kürzer geht es nicht!";
        }
        // Pours wait until the player takes one back or starts again.
        return game.pours() > 0 ? text + "\nWeiter mit „Zurück“ oder „Neu“." : text;
    }
    // How to pour, until the player has done something: then the status keeps to the round, so
    // that it fits its box with a hint even at the largest volumes.
    const bool fresh = game.pours() == 0 && !game.canUndo() && !note.hint && !note.refused &&
                       !note.source;
    std::string text = "Gieße um, bis eine Kanne " + to_string(game.goal()) + " enthält." +
                       (!fresh ? ""
                        : touch ? " Tippe einen Kreis an oder zwei Kannen: erst die, aus der du "
                                  "gießt."
                                : " Klicke einen Kreis an oder tippe zwei Buchstaben: A B gießt A "
                                  "in B.") +
                       '\n' + tally + '.';
    if (fewest.kind == PourHint::Kind::Unreachable)
        return text + "\nDas Zielvolumen ist nicht erreichbar.";
    if (note.hint)
        text += '\n' + hintText(*note.hint);
    if (note.refused)
        text += '\n' + pourText(*note.refused) + " gießen bewegt nichts.";
    if (note.source)
        text += '\n' + std::string{letter(*note.source)} + " in …";
    return text;
}

std::string canLabel(const Capacities &caps, const CanState &state, Can can, bool chosen)
{
    const std::int32_t content = can == Can::A ? state.A : can == Can::B ? state.B : state.C;
    const std::int32_t capacity = can == Can::A ? caps.A : can == Can::B ? caps.B : caps.C;
    return "Kanne " + std::string{letter(can)} + ", " + to_string(content) + " von " +
           to_string(capacity) + (chosen ? ", gewählt" : "");
}

std::string cansDescription(const Capacities &caps, const CanState &state, bool reachedGoal)
{
    return "A " + to_string(state.A) + " von " + to_string(caps.A) + ", B " + to_string(state.B) +
           " von " + to_string(caps.B) + ", C " + to_string(state.C) + " von " + to_string(caps.C) +
           (reachedGoal ? ", Ziel erreicht" : "");
}
