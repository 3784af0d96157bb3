/*
 * Builds the German status text of the pouring game from the game, the note on the player's last
 * action and the hint for the start state. gameStatusText() chooses between two texts: for a
 * solved game the success and the shortest way, otherwise the task followed by the note's lines.
 * The small helpers turn cans, counts and hints into words, and nothing here keeps state between
 * calls.
 */
#include "GameTexts.h"

namespace {

// Counts on from 'A', so the values of Can must run from 0 in the order A, B, C.
QChar letter(Can can)
{
    return QLatin1Char(char('A' + int(can)));
}

// Exactly 1 takes the singular, so 0 gives "0 Tipps".
QString counted(std::uint64_t n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

QString pours(std::uint64_t n)
{
    return counted(n, "Umfüllung", "Umfüllungen");
}

QString hints(std::uint64_t n)
{
    return counted(n, "Tipp", "Tipps");
}

QString hintText(const PourHint &hint)
{
    switch (hint.kind) {
    case PourHint::Kind::Next:
        return QStringLiteral("Tipp: %1 gießen, dann bist du nach %2 am Ziel.")
            .arg(pourText(hint.next), pours(hint.pours));
    case PourHint::Kind::Unreachable:
        return QStringLiteral("Von hier aus ist das Zielvolumen nicht erreichbar.");
    case PourHint::Kind::Unknown:
        return QStringLiteral("Bei diesen Volumen kann ich keinen Tipp geben.");
    // A solved state needs no advice and gets the empty string below.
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
    // C is what remains and is not tested, so this is right only while some can holds the goal.
    return state.B == goal ? Can::B : Can::C;
}

} // namespace

QString pourText(Pour pour)
{
    return QStringLiteral("%1 in %2").arg(letter(pour.from), letter(pour.into));
}

QString gameStatusText(const PouringGame &game, const GameNote &note, const PourHint &fewest)
{
    const QString tally =
        QStringLiteral("%1, %2").arg(pours(game.pours()), hints(game.hintsUsed()));
    if (game.isSolved()) {
        QString text = QStringLiteral("Geschafft! Kanne %1 enthält %2.\n%3.\n")
                           .arg(letter(holder(game.state(), game.goal())))
                           .arg(game.goal())
                           .arg(tally);
        // `fewest.pours` is read for the kind Next alone; the other kinds are sorted out first.
        if (fewest.kind == PourHint::Kind::Solved)
            text += QStringLiteral("Schon der Anfang hält das Zielvolumen.");
        else if (fewest.kind != PourHint::Kind::Next)
            text += QStringLiteral("Den kürzesten Weg kann ich hier nicht bestimmen.");
        else {
            text += QStringLiteral("Der kürzeste Weg braucht %1.").arg(pours(fewest.pours));
            if (game.pours() == fewest.pours)
                text += QStringLiteral(" Kürzer geht es nicht!");
        }
        // Pours wait until the player takes one back or starts again.
        return text + (game.pours() > 0 ? QStringLiteral("\nWeiter mit „Zurück“ oder „Neu“.")
                                        : QString());
    }
    QString text = QStringLiteral("Gieße um, bis eine Kanne %1 enthält. Klicke einen Kreis an "
                                  "oder tippe zwei Buchstaben: A B gießt A in B.\n%2.")
                       .arg(game.goal())
                       .arg(tally);
    // What the start cannot reach, no later state can either, so the text ends here and the note
    // is left out.
    if (fewest.kind == PourHint::Kind::Unreachable)
        return text + QStringLiteral("\nDas Zielvolumen ist nicht erreichbar.");
    if (note.hint)
        text += QLatin1Char('\n') + hintText(*note.hint);
    if (note.refused)
        text += QStringLiteral("\n%1 gießen bewegt nichts.").arg(pourText(*note.refused));
    if (note.source)
        text += QStringLiteral("\n%1 in …").arg(letter(*note.source));
    return text;
}
