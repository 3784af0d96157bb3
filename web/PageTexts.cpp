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
        return "Tipp: " + pourName(hint.next) + " gießen, dann bist du nach " + pours(hint.pours) +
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

std::string gameStatus(const PouringGame &game, const PourNote &note, const PourHint &fewest)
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
            " von " + stateText(steps->state(0)) + " nach " + stateText(steps->state(count)) + '.';
    if (markedStep && *markedStep < steps->size())
        text += " Markiert: Schritt " + to_string(*markedStep) + ", " +
                stateText(steps->state(*markedStep)) + '.';
    return text;
}

std::string describeCans(const Capacities &caps, const CanState &state)
{
    return "A " + to_string(state.A) + " von " + to_string(caps.A) + ", B " + to_string(state.B) +
           " von " + to_string(caps.B) + ", C " + to_string(state.C) + " von " + to_string(caps.C);
}

std::string germanNumber(std::int64_t value)
{
    const std::string digits = to_string(value < 0 ? -(value + 1) + 1ULL : std::uint64_t(value));
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += '.';
        text += digits[i];
    }
    return text;
}

namespace {

std::string litres(std::int64_t value)
{
    return germanNumber(value) + " Liter";
}

} // namespace

WorksheetTexts worksheetTexts(const DiagramVolumes &v, const StepSequence *answer)
{
    WorksheetTexts texts;
    texts.task = "Kanne A fasst " + litres(v.capA) + " und ist voll, Kanne B fasst " +
                 litres(v.capB) + ", Kanne C " + litres(v.capC) +
                 "; beide sind leer. Fülle so lange von einer Kanne in eine andere um, bis eine "
                 "der Kannen genau " +
                 litres(v.goal) +
                 " enthält. Bei jedem Umfüllen gießt du, bis die eine Kanne leer oder die "
                 "andere voll ist.";
    texts.diagram = "Im Diagramm ist jede Verteilung der Milch ein Punkt: an der Spitze ist alles "
                    "in Kanne A, unten links alles in Kanne C, unten rechts alles in Kanne B.";
    if (v.capB <= v.capA || v.capC <= v.capA)
        texts.diagram += " In den schraffierten Bereichen liefe eine Kanne über.";
    if (v.goal <= v.capA)
        texts.diagram += " Auf den dunkelblauen Linien enthält eine Kanne " + litres(v.goal) + '.';
    texts.diagram += " Zeichne deinen Weg ein und trage jeden Schritt in die Tabelle ein.";
    texts.volumes = "Kanne A " + litres(v.capA) + ", Kanne B " + litres(v.capB) + ", Kanne C " +
                    litres(v.capC) + ", Ziel " + litres(v.goal) + '.';
    if (!answer || answer->size() == 0) {
        texts.answer = "Für diese Volumen gibt es keine Lösungsmöglichkeit.";
        return texts;
    }
    const std::uint64_t count = answer->size() - 1;
    texts.answer = "Eine Lösung: " + stateText(answer->state(count)) + " mit " +
                   (count == 1 ? std::string("1 Umfüllung")
                               : germanNumber(std::int64_t(count)) + " Umfüllungen") +
                   '.';
    return texts;
}

AnswerTable answerTable(const StepSequence &answer, std::uint64_t capacity)
{
    AnswerTable table;
    const std::uint64_t n = answer.size();
    capacity = std::max<std::uint64_t>(capacity, 2);
    const bool cut = n > capacity;
    const std::uint64_t head = cut ? capacity - 2 : n;
    const auto row = [&](std::uint64_t i) {
        const CanState s = answer.state(i);
        return std::array<std::string, 4>{to_string(i), to_string(s.A), to_string(s.B),
                                          to_string(s.C)};
    };
    for (std::uint64_t i = 0; i < head; ++i)
        table.rows.push_back(row(i));
    if (!cut)
        return table;
    table.rows.push_back({"…", "…", "…", "…"});
    table.rows.push_back(row(n - 1));
    if (head > 0)
        table.note = "Gekürzt: die Schritte 0 bis " + germanNumber(std::int64_t(head - 1)) +
                     " und der letzte, Schritt " + germanNumber(std::int64_t(n - 1)) + '.';
    else
        table.note = "Gekürzt: der letzte Schritt, " + germanNumber(std::int64_t(n - 1)) + '.';
    return table;
}
