/*
 * Puts the state of a pouring game into German: pours, hints, what the cans hold and the status
 * shown to the player. Small helpers supply the can letters and the singular or plural, and the
 * public functions join their results. A finished action reaches the status through GameNote:
 * actionText words it, the note carries it in `done`, and noteText hands it back for
 * gameStatusText to append. Nothing is stored here; each text is made afresh from the arguments.
 */
#include "GameTexts.h"

namespace {

using std::to_string;

char letter(Can can)
{
    // Needs the values of Can to run 0, 1, 2 in the order A, B, C: Can::C gives 'A' + 2, which is
    // 'C'.
    return char('A' + int(can));
}

std::string counted(std::uint64_t n, const char *one, const char *many)
{
    // Only exactly 1 takes the singular, so 0 reads "0 Tipps".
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
        return "Tipp: " + pourText(hint.next) + " gießen, dann bist du nach " + pours(hint.pours) +
               " am Ziel.";
    case PourHint::Kind::Unreachable:
        return "Von hier aus ist das Zielvolumen nicht erreichbar.";
    case PourHint::Kind::Unknown:
        return "Bei diesen Volumen kann ich keinen Tipp geben.";
    case PourHint::Kind::Solved:
        break;
    }
    return {};
}

// "A 3, B 5, C 0": what the cans hold.
std::string contents(const CanState &state)
{
    return "A " + to_string(state.A) + ", B " + to_string(state.B) + ", C " + to_string(state.C);
}

// The can that holds the goal, A before B before C.
Can holder(const CanState &state, std::int32_t goal)
{
    // C is the answer when neither A nor B matches, without a test of its own, so call this only
    // for a state in which some can holds the goal. With A 4, B 4, C 0 and goal 4 it names A.
    if (state.A == goal)
        return Can::A;
    return state.B == goal ? Can::B : Can::C;
}

} // namespace

std::string pourText(Pour pour)
{
    // The braces make a string of the single letter first. A bare char plus a literal would be
    // pointer arithmetic, not joined text.
    return std::string{letter(pour.from)} + " in " + letter(pour.into);
}

std::string actionText(GameAction action, std::optional<Pour> pour, const CanState &now,
                       bool reachedGoal)
{
    // Without a pour this stays empty, which suits only Restarted, the one action whose text does
    // not use it.
    const std::string poured = pour ? pourText(*pour) : std::string();
    std::string what;
    switch (action) {
    case GameAction::Poured:
        what = poured;
        break;
    case GameAction::Undone:
        what = poured + " zurückgenommen";
        break;
    case GameAction::Redone:
        what = poured + " wiederholt";
        break;
    case GameAction::Restarted:
        what = "Neu begonnen";
        break;
    }
    return what + ": " + contents(now) + (reachedGoal ? ", Ziel erreicht" : "");
}

std::string noteText(const GameNote &note, const CanState &now)
{
    // A note gives one message even if several fields are set: a finished action goes before a
    // hint, a hint before a refusal, and a refusal before a can waiting for its target.
    if (!note.done.empty())
        return note.done;
    if (note.hint)
        return hintText(*note.hint) + " Jetzt: " + contents(now) + '.';
    if (note.refused)
        return pourText(*note.refused) + " gießen bewegt nichts.";
    if (note.source)
        return std::string{letter(*note.source)} + " in …";
    return {};
}

std::string playedPourText(std::uint64_t number, Pour pour)
{
    return std::to_string(number) + ": " + letter(pour.from) + " → " + letter(pour.into);
}

std::string gameStatusText(const PouringGame &game, const GameNote &note, const PourHint &fewest,
                           bool touch, GameStatusPlace place)
{
    // Has no full stop, because the success in a series carries on the same line with a dash,
    // while the other texts add their own ending.
    const std::string tally = pours(game.pours()) + ", " + hints(game.hintsUsed());
    // The short form compares the player's pours with the least number, so it needs at least one
    // pour and a hint that carries a count. Any other solved game in a series falls through to the
    // longer text below. With 7 pours, no hints and a least number of 6, the second line reads "7
    // Umfüllungen, 0 Tipps – der kürzeste Weg braucht 6."
    if (game.isSolved() && place == GameStatusPlace::InSeries && game.pours() > 0 &&
        fewest.kind == PourHint::Kind::Next) {
        return "Geschafft! Kanne " + std::string{letter(holder(game.state(), game.goal()))} +
               " enthält " + to_string(game.goal()) + ".\n" + tally +
               (game.pours() == fewest.pours
                    ? " – kürzer geht es nicht!"
                    : " – der kürzeste Weg braucht " + to_string(fewest.pours) + '.');
    }
    if (game.isSolved()) {
        std::string text = "Geschafft! Kanne " +
                           std::string{letter(holder(game.state(), game.goal()))} + " enthält " +
                           to_string(game.goal()) + ".\n" + tally + ".\n";
        // `fewest` belongs to the start state, not to the present one, so Solved means that the
        // goal was there before any pour. Kinds other than Solved and Next carry no count to
        // compare with, so the text says that the shortest way cannot be determined.
        if (fewest.kind == PourHint::Kind::Solved)
            text += kStartHoldsGoal;
        else if (fewest.kind != PourHint::Kind::Next)
            text += "Den kürzesten Weg kann ich hier nicht bestimmen.";
        else {
            text += "Der kürzeste Weg braucht " + pours(fewest.pours) + '.';
            if (game.pours() == fewest.pours)
                text += " Kürzer geht es nicht!";
        }
        // What was done last: the pour that reached the goal, a refusal, an undo or redo.
        const std::string noted = noteText(note, game.state());
        if (!noted.empty())
            text += '\n' + noted;
        // Pours wait until the player takes one back or starts again.
        return game.pours() > 0 ? text + "\nWeiter mit „Zurück“ oder „Neu“." : text;
    }
    // How to pour, until the player has done something: then the status keeps to the round, so
    // that it fits its box with a hint even at the largest volumes.
    const bool fresh =
        game.pours() == 0 && !game.canUndo() && !note.hint && !note.refused && !note.source;
    std::string text = "Gieße um, bis eine Kanne " + to_string(game.goal()) + " enthält." +
                       (!fresh  ? ""
                        : touch ? " Tippe einen Kreis an oder zwei Kannen: erst die, aus der du "
                                  "gießt."
                                : " Klicke einen Kreis an oder tippe zwei Buchstaben: A B gießt A "
                                  "in B.") +
                       '\n' + tally + '.';
    // Judged from the start state, so this line stays for the whole round. It takes the place of
    // the note, and a refusal or a waiting can is not shown here.
    if (fewest.kind == PourHint::Kind::Unreachable)
        return text + "\nDas Zielvolumen ist nicht erreichbar.";
    const std::string noted = noteText(note, game.state());
    return noted.empty() ? text : text + '\n' + noted;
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
