/*
 * Words the German texts of a worksheet and converts lists of puzzles between text and values.
 * readPuzzleList checks size and encoding, cuts the text into puzzles and words, and gives up at
 * the first fault; puzzleListText writes the form it reads. For the answer, fewestPoursAnswer
 * picks a solution and lists its steps, which worksheetTexts sums up in a sentence and answerTable
 * turns into rows. Step 0 is the state before any pour, so a sequence holds one state more than it
 * has pours.
 */
#include "WorksheetTexts.h"

#include "DistanceTexts.h"
#include "NumberReading.h"
#include "VolumeCheck.h"

#include <algorithm>

namespace {

using std::to_string;

std::string stateText(const CanState &s)
{
    return '(' + to_string(s.A) + ',' + to_string(s.B) + ',' + to_string(s.C) + ')';
}

} // namespace

std::string germanNumber(std::int64_t value)
{
    // Negating INT64_MIN directly would overflow. Adding 1 first gives 9223372036854775807 after
    // the negation, and the unsigned 1 then makes 9223372036854775808.
    const std::string digits = to_string(value < 0 ? -(value + 1) + 1ULL : std::uint64_t(value));
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes where the digits still to come are a multiple of three: 1234567 has seven, so
        // dots precede indexes 1 and 4, giving 1.234.567.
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
    // Can A starts full, so capA is all the milk there is. When B and C are both larger than that,
    // neither can overflow and the sentence is left out.
    if (v.capB <= v.capA || v.capC <= v.capA)
        texts.diagram += " In den schraffierten Bereichen liefe eine Kanne über.";
    // No can ever holds more than capA, so a larger goal has no lines to speak of.
    if (v.goal <= v.capA)
        texts.diagram += " Auf den dunkelblauen Linien enthält eine Kanne " + litres(v.goal) + '.';
    texts.diagram += " Zeichne deinen Weg ein und trage jeden Schritt in die Tabelle ein.";
    texts.volumes = "Kanne A " + litres(v.capA) + ", Kanne B " + litres(v.capB) + ", Kanne C " +
                    litres(v.capC) + ", Ziel " + litres(v.goal) + '.';
    // Null, which fewestPoursAnswer returns without a solution, and an empty sequence are worded
    // alike. The check also keeps size() - 1 below from wrapping around.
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
    // A cut table needs two rows for the "…" and the last step; a smaller capacity would make
    // capacity - 2 wrap around.
    capacity = std::max<std::uint64_t>(capacity, 2);
    const bool cut = n > capacity;
    // Ten states at capacity 5 give head = 3: rows 0, 1 and 2, then "…" and step 9, five rows in
    // all.
    const std::uint64_t head = cut ? capacity - 2 : n;
    // States are asked for by index only for the rows shown, so a long answer's middle is never
    // visited.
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
    // At capacity 2 no first rows are kept and head - 1 would wrap around, so the note names only
    // the last step.
    if (head > 0)
        table.note = "Gekürzt: die Schritte 0 bis " + germanNumber(std::int64_t(head - 1)) +
                     " und der letzte, Schritt " + germanNumber(std::int64_t(n - 1)) + '.';
    else
        table.note = "Gekürzt: der letzte Schritt, " + germanNumber(std::int64_t(n - 1)) + '.';
    return table;
}

namespace {

// A word as a message quotes it: at most kMostQuotedCharacters characters, cut between two, and
// at most as many bytes as they take in UTF-8 where the word is no UTF-8.
std::string quoted(const std::string &word)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < word.size(); ++at) {
        // Continuation bytes in UTF-8 have the form 10xxxxxx; each other byte starts a character.
        // Cutting only before a start keeps characters whole, while the limit of 4 * 24 = 96 bytes
        // stops a run of continuation bytes that would never raise the count.
        const bool starts = (static_cast<unsigned char>(word[at]) & 0xC0) != 0x80;
        if ((starts && characters == kMostQuotedCharacters) || at == 4 * kMostQuotedCharacters)
            return "„" + word.substr(0, at) + "…“";
        characters += starts ? 1 : 0;
    }
    return "„" + word + "“";
}

// The length of the blank at the start of `text`, 0 for none: a blank, a comma, a tab, a form
// feed, a vertical tab, a no-break space (U+00A0) or a narrow one (U+202F).
std::size_t blankAt(std::string_view text)
{
    // The length matters to the caller, which drops that many bytes; dropping only one would leave
    // the rest of the space in the next word.
    if (text.starts_with("\xC2\xA0"))
        return 2;
    if (text.starts_with("\xE2\x80\xAF"))
        return 3;
    // front() needs a character, which the caller's loop over a non-empty piece provides.
    const char c = text.front();
    return c == ' ' || c == ',' || c == '\t' || c == '\f' || c == '\v' ? 1 : 0;
}

} // namespace

std::string puzzleListTooLong()
{
    return "Zu lang: mehr als " + to_string(kMostPuzzleListBytes / 1024) +
           " KB, so viele Rätsel fasst keine Liste.";
}

PuzzleList readPuzzleList(std::string_view text, ListKind kind, std::string_view holder)
{
    PuzzleList list;
    // Puzzles read before the fault are dropped too, so a list with an error is never partly
    // filled.
    auto fail = [&](std::string error) {
        list.puzzles.clear();
        list.error = std::move(error);
        return list;
    };
    if (text.size() > kMostPuzzleListBytes)
        return fail(puzzleListTooLong());
    // Besides the two byte order marks, a zero byte anywhere counts as UTF-16, because ASCII
    // characters carry one there.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
        text.find('\0') != std::string_view::npos)
        return fail("Der Text ist in UTF-16 gespeichert; lesen lässt sich nur UTF-8.");
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::size_t number = 0;
    while (!text.empty()) {
        // Without a separator find_first_of gives npos, which min turns into the rest's length;
        // the min below likewise keeps the step over the separator from passing the end.
        const std::size_t end = std::min(text.find_first_of(";\n\r"), text.size());
        std::string_view piece = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // The words of one puzzle.
        std::vector<std::string> words;
        std::string word;
        while (!piece.empty()) {
            if (const std::size_t blank = blankAt(piece); blank > 0) {
                if (!word.empty())
                    words.push_back(std::move(word));
                // A moved-from string has no specified content, so it is cleared before the next
                // word.
                word.clear();
                piece.remove_prefix(blank);
            } else {
                word += piece.front();
                piece.remove_prefix(1);
            }
        }
        if (!word.empty())
            words.push_back(std::move(word));
        // Empty pieces take no number: the gap inside a CR LF pair or after a last ';' neither
        // counts towards the limit nor shifts the numbers in the messages.
        if (words.empty())
            continue;
        ++number;
        const std::string which = "Rätsel " + to_string(number);
        if (number > kMostWorksheetPuzzles)
            return fail(std::string(holder) + " fasst höchstens " +
                        to_string(kMostWorksheetPuzzles) + " Rätsel.");
        WorksheetPuzzle puzzle;
        puzzle.kind = kind;
        // Only a fifth word of exactly this spelling is taken off; another one stays and fails the
        // count of four below.
        if (words.size() == 5 && (words[4] == "kurz" || words[4] == "fest")) {
            puzzle.kind = words[4] == "kurz" ? ListKind::ShortestWays : ListKind::FixedRuns;
            words.pop_back();
        }
        if (words.size() != 4)
            return fail(which +
                        ": vier Volumen erwartet (Kanne A, B, C und Ziel), etwa „8 5 3 4“.");
        // This must come before ReadVolume, which would silently turn an unreadable word into 1.
        for (const std::string &w : words) {
            if (!readsAsVolume(w))
                return fail(which + ": " + quoted(w) +
                            " ist kein Volumen (erlaubt: 1 bis 2147483647).");
        }
        puzzle.volumes = {ReadVolume(words[0]), ReadVolume(words[1]), ReadVolume(words[2]),
                          ReadVolume(words[3])};
        if (const std::string problem = puzzleProblem(puzzle.volumes); !problem.empty())
            return fail(which + ": " + problem);
        list.puzzles.push_back(puzzle);
    }
    if (list.puzzles.empty())
        return fail("Keine Rätsel: je Rätsel vier Volumen, etwa „8 5 3 4; 9 7 4 2“.");
    return list;
}

std::string puzzleListText(const std::vector<WorksheetPuzzle> &puzzles)
{
    std::string text;
    for (const WorksheetPuzzle &p : puzzles) {
        if (!text.empty())
            text += "; ";
        // The list is named on each puzzle, so reading the text back does not depend on the `kind`
        // passed then: "8 5 3 4 kurz; 9 7 4 2 fest".
        text += to_string(p.volumes.capA) + ' ' + to_string(p.volumes.capB) + ' ' +
                to_string(p.volumes.capC) + ' ' + to_string(p.volumes.goal) +
                (p.kind == ListKind::ShortestWays ? " kurz" : " fest");
    }
    return text;
}

std::unique_ptr<StepSequence> fewestPoursAnswer(const WorksheetPuzzle &puzzle)
{
    const DiagramVolumes &v = puzzle.volumes;
    const std::optional<Solution> fewest =
        fewestPoursSolution(puzzle.kind, v.capA, v.capB, v.capC, v.goal);
    if (!fewest)
        return nullptr;
    // The steps come from the same list and capacities as the solution; its state takes the place
    // of the goal as the target.
    return listSteps(puzzle.kind, v.capA, v.capB, v.capC, fewest->state);
}

std::string answerSource(ListKind kind)
{
    // Pass the puzzle's own kind, since "kurz" or "fest" may have replaced the one given for the
    // whole list.
    return kind == ListKind::ShortestWays
               ? "Die Lösung mit den wenigsten Umfüllungen unter den kürzesten Wegen über alle "
                 "sechs Arten zu gießen."
               : "Die Lösung mit den wenigsten Umfüllungen unter denen der zwei festen "
                 "Umfüllfolgen.";
}

std::string puzzleTitle(std::size_t number, std::size_t count)
{
    return "Rätsel " + to_string(number) + " von " + to_string(count);
}

std::string puzzleAnswerTitle(std::size_t number, std::size_t count)
{
    return "Lösung zu Rätsel " + to_string(number) + " von " + to_string(count);
}
