/*
 * Turns the words of the command line into a KannenRequest or into one UsageError message.
 * splitWords first sorts the words into options and arguments, without asking whether they fit
 * together. readKannenArguments then scans the options for help, version, the shared flags and the
 * mode, and passes the same Words to the reader of that mode. That reader starts from a request
 * that already holds list and json, fills in its own fields and refuses the options of other
 * modes. The scan has to come first, because the readers build on the list and json it has set.
 */
#include "KannenRequest.h"

#include "NumberReading.h"
#include "Printable.h"

#include <charconv>

namespace {

// Indexed by the position of an argument, so the order has to match the pointer array in
// readVolumes.
const char *const kVolumeNames[4] = {"CAPA", "CAPB", "CAPC", "GOAL"};
const char *const kUsage = "Aufruf: kannen CAPA CAPB CAPC GOAL [--pick N]";
const char *const kDistancesUsage = "Aufruf: kannen CAPA CAPB CAPC --distances [--json]";
const char *const kPuzzlesUsage = "Aufruf: kannen --puzzles LISTE --worksheet DATEI [--shortest]";
const char *const kFindUsage = "Aufruf: kannen --find [--max-capacity N] [--pours VON[-BIS]] "
                               "[--no-mirrors] [--shortest] [--json] [--jobs N]";

// The readers compare these ids and never the typed text, so two spellings such as "help" and "h"
// become one case as soon as they share an id.
enum OptionId
{
    kHelp,
    kVersion,
    kPick,
    kImage,
    kSize,
    kWorksheet,
    kShortest,
    kJson,
    kFind,
    kDistances,
    kMaxCapacity,
    kPours,
    kJobs,
    kPuzzles,
    kNoMirrors
};

// takesValue steers the reading in splitWords: it decides whether an option may swallow the next
// word and whether a value after "=" is an error.
struct OptionName
{
    // Written without dashes, because splitWords strips one or two of them before the lookup;
    // "-help" and "--h" therefore both match.
    const char *name;
    bool takesValue;
    OptionId id;
};

// The options, by their whole names only: a beginning of a name is no option.
const OptionName kOptions[] = {
    {"help", false, kHelp},           {"h", false, kHelp},
    {"version", false, kVersion},     {"pick", true, kPick},
    {"image", true, kImage},          {"size", true, kSize},
    {"worksheet", true, kWorksheet},  {"shortest", false, kShortest},
    {"json", false, kJson},           {"find", false, kFind},
    {"distances", false, kDistances}, {"max-capacity", true, kMaxCapacity},
    {"pours", true, kPours},          {"jobs", true, kJobs},
    {"puzzles", true, kPuzzles},      {"no-mirrors", false, kNoMirrors},
};

// The help text spells this limit out as 1024, so the two have to change together.
constexpr std::int32_t kMaxJobs = 1024;

// A file name in a usage message is cut like other arguments, though later: the message stays
// one short line.
constexpr std::size_t kNameInMessage = 200;

// Compares whole names one after the other. The pointer leads into the constant table and stays
// valid for the whole run; null means that the name is unknown.
const OptionName *optionNamed(const std::string &name)
{
    for (const OptionName &option : kOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

// A volume as the edits take it: only texts that give their own value, from 1 up.
std::optional<std::int32_t> strictVolume(const std::string &text)
{
    // A text that was not read to its end is refused even if it produced a number, and zero and
    // negative values fail the second test.
    const ParsedInteger parsed = ParseInteger(text);
    if (!parsed.complete || parsed.value < 1)
        return std::nullopt;
    return parsed.value;
}

// A line number for --pick in the forms of a volume, but of 64 bits without a sign: a list can
// be longer than 2147483647 lines, and any number past its end is a line it does not have.
std::optional<std::uint64_t> lineNumber(std::string_view text)
{
    // Only leading spaces are skipped. An empty text or one of spaces alone has no first character
    // and gives no number; a space at the end is refused further down, because the reading stops
    // before it.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    int base = 10;
    // At most one prefix is removed. "$1F" and "0x1F" both give 31 and "+5" gives 5, but "+0x10"
    // is refused: after the plus sign base 10 applies, so the reading stops at the "x".
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        text.remove_prefix(1);
        base = 16;
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    // from_chars takes no sign for an unsigned number and fails past 64 bits.
    std::uint64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // "12a" fails because the reading stops before the end, a lone "$" because nothing is left
    // after the prefix, 18446744073709551616 because it needs more than 64 bits, and "0" because
    // lines count from 1.
    if (text.empty() || error != std::errc() || stop != end || value < 1)
        return std::nullopt;
    return value;
}

// The result converts to both return types used here, the variant of the mode readers and the
// optional of readVolumes, so a check can return it directly.
UsageError usage(std::string message)
{
    return {std::move(message)};
}

// What the parser tells about the words themselves, in the form of the messages before:
// lower case, no full stop, with a pointer to the help.
UsageError parserError(const std::string &text)
{
    // The pointer to the help is added after printable has run, so the limit of 200 does not apply
    // to it.
    return usage(printable(text, 200) + " (siehe 'kannen --help')");
}

// The option words as given, in order, and what was left as arguments.
struct Words
{
    // Repeated options all stay in here in the order given. The value is an empty string for an
    // option that takes none.
    std::vector<std::pair<OptionId, std::string>> options; // id and value
    // Kept in the order given, since readVolumes assigns the volumes by position.
    std::vector<std::string> positional;
};

// A word of a dash and more is an option, named by all that follows its one or two dashes up to
// a "="; the value of an option that takes one follows the "=" or is the next word, whatever it
// says. An unknown name takes no value. "--" makes every word after it an argument.
std::variant<Words, UsageError> splitWords(const std::vector<std::string> &arguments)
{
    Words words;
    // Mistakes are gathered and not returned at once, so that all unknown names can share one
    // message. Of several value mistakes only the first is kept.
    std::optional<std::string> valueError;
    std::vector<std::string> unknown;
    // Starts behind the program name. With no words after it the loop does not run, and the empty
    // result later leads readSolve to report CAPA as missing.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string &word = arguments[i];
        // Reached only when "--" stands where an option could stand: in "--pick --" it has already
        // been taken as the value of --pick. If "--" is the last word, the copied range is empty.
        if (word == "--") {
            words.positional.insert(words.positional.end(),
                                    arguments.begin() + std::ptrdiff_t(i + 1), arguments.end());
            break;
        }
        // A lone "-" and an empty word count as arguments. "-5" does not: it is looked up as an
        // option named "5" and reported as unknown, not as a bad volume.
        if (word.size() < 2 || word[0] != '-') {
            words.positional.push_back(word);
            continue;
        }
        const std::size_t start = word.starts_with("--") ? 2 : 1;
        // The characters before `start` are dashes, so `equals` is never smaller than `start` and
        // the subtraction below cannot wrap. For "--pick=3", start is 2 and equals is 6, which
        // gives the four characters "pick".
        const std::size_t equals = word.find('=');
        const std::string name =
            word.substr(start, equals == std::string::npos ? std::string::npos : equals - start);
        const OptionName *named = optionNamed(name);
        if (!named) {
            // Without a "=" the position is npos, and substr then returns the whole word.
            unknown.push_back(word.substr(0, equals)); // as typed, dashes and all
            continue;
        }
        // "--pick=" gives an empty value, which is not the same as none; the mode reader judges it
        // later. Taking the next word also moves `i` on, so the loop does not read that word a
        // second time as an argument.
        std::optional<std::string> value;
        if (equals != std::string::npos)
            value = word.substr(equals + 1);
        else if (named->takesValue && i + 1 < arguments.size())
            value = arguments[++i];
        // One comparison catches both mistakes: "--json=1" has a value but takes none, and
        // "--pick" as the last word takes one but has none.
        if (value.has_value() == named->takesValue)
            words.options.emplace_back(named->id, value.value_or(std::string()));
        else if (!valueError)
            valueError = value ? "unerwarteter Wert nach '" + word.substr(0, equals) + "'"
                               : "Wert fehlt nach '" + word + "'";
    }

    // A value mistake is reported ahead of unknown names, even if the unknown name stood further
    // left.
    if (valueError)
        return parserError(*valueError);
    if (unknown.size() == 1)
        return parserError("unbekannte Option " + quoted(unknown.front()));
    if (!unknown.empty()) {
        std::string names;
        for (const std::string &name : unknown)
            names += (names.empty() ? "" : ", ") + quoted(name);
        return parserError("unbekannte Optionen: " + names);
    }
    return words;
}

// Handles the --find mode, which takes no volumes. Values are checked in the order given and the
// first bad one ends the reading, so "--jobs 0 --jobs 4" is refused although the later value would
// fit.
std::variant<KannenRequest, UsageError> readFind(KannenRequest request, const Words &words)
{
    request.action = KannenRequest::Action::Find;
    if (!words.positional.empty())
        return usage("unerwartetes Argument " + quoted(words.positional.front()) + " (" +
                     kFindUsage + ")");
    // FindRequest has its own flags for these two, so what the scan in readKannenArguments found
    // is copied over. The loop below has no branch for --shortest, --json and --find and simply
    // passes them by.
    request.find.shortest = request.list == ListKind::ShortestWays;
    request.find.json = request.json;
    for (const auto &[id, value] : words.options) {
        // The last name in the chain stands for whatever is left, so a further id in this
        // condition also needs its own branch in the message.
        if (id == kPick || id == kImage || id == kSize || id == kWorksheet)
            return usage(std::string(id == kPick    ? "--pick"
                                     : id == kImage ? "--image"
                                     : id == kSize  ? "--size"
                                                    : "--worksheet") +
                         " geht nicht mit --find");
        if (id == kMaxCapacity) {
            // strictVolume already rules out values below 1; only the upper bound is left to check
            // here.
            const std::optional<std::int32_t> largest = strictVolume(value);
            if (!largest || *largest > kMaxFinderCapacity)
                return usage("--max-capacity: " + quoted(value) +
                             " ist keine Kapazität von 1 bis " +
                             std::to_string(kMaxFinderCapacity));
            request.find.query.maxCapacity = *largest;
        } else if (id == kPours) {
            // Both bounds are written together, so a repeated --pours replaces the earlier range
            // completely and never mixes the two.
            const std::optional<PourRange> range = readPourRange(value);
            if (!range)
                return usage("--pours: " + quoted(value) +
                             " ist keine Zahl von Umfüllungen (N, VON-BIS oder VON-, ab 0)");
            request.find.query.fewestPours = range->fewest;
            request.find.query.mostPours = range->most;
        } else if (id == kJobs) {
            const std::optional<std::int32_t> jobs = strictVolume(value);
            if (!jobs || *jobs > kMaxJobs)
                return usage("--jobs: " + quoted(value) + " ist keine Zahl von 1 bis " +
                             std::to_string(kMaxJobs));
            // The value lies between 1 and kMaxJobs here, so the conversion to unsigned cannot
            // change it.
            request.find.jobs = unsigned(*jobs);
        } else if (id == kNoMirrors) {
            request.find.query.withoutMirrors = true;
        }
    }
    return request;
}

// The first `count` volumes of CAPA CAPB CAPC GOAL, exactly that many, into `request`.
std::optional<UsageError> readVolumes(KannenRequest &request, const Words &words, std::size_t count,
                                      const char *usageLine)
{
    const std::vector<std::string> &positional = words.positional;
    // The number of arguments is also the index of the first missing one: with "8 5" the size is 2
    // and the message names CAPC. `count` may be at most 4, the length of both arrays.
    if (positional.size() < count)
        return usage(std::string("Argument ") + kVolumeNames[positional.size()] + " fehlt (" +
                     usageLine + ")");
    if (positional.size() > count)
        return usage("unerwartetes Argument " + quoted(positional[count]) + " (" + usageLine + ")");
    // Each volume is stored as soon as it passes, so a failure can leave the request partly
    // filled; the callers then return the error and drop the request. With a count of 3 the goal
    // keeps its default of 1.
    std::int32_t *const volumes[4] = {&request.capA, &request.capB, &request.capC, &request.goal};
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::int32_t> volume = strictVolume(positional[i]);
        if (!volume)
            return usage(std::string(kVolumeNames[i]) + ": " + quoted(positional[i]) +
                         " ist kein Volumen (eine ganze Zahl von 1 bis 2147483647)");
        *volumes[i] = *volume;
    }
    // An empty result means success here, the reverse of strictVolume and lineNumber.
    return std::nullopt;
}

// The distances take the three capacities, --json and --shortest (they are the shortest ways
// already), and nothing of a single line or of the finder.
std::variant<KannenRequest, UsageError> readDistances(KannenRequest request, const Words &words)
{
    request.action = KannenRequest::Action::Distances;
    // Set whether or not --shortest was given, so both spellings lead to the same request.
    request.list = ListKind::ShortestWays;
    if (const std::optional<UsageError> error = readVolumes(request, words, 3, kDistancesUsage))
        return *error;
    for (const auto &[id, value] : words.options) {
        // Stays null for --json, --shortest and --distances, which fit this mode. --find and
        // --puzzles need no entry, since readKannenArguments refuses those combinations before it
        // calls this reader.
        const char *name = id == kPick          ? "--pick"
                           : id == kImage       ? "--image"
                           : id == kSize        ? "--size"
                           : id == kWorksheet   ? "--worksheet"
                           : id == kMaxCapacity ? "--max-capacity"
                           : id == kPours       ? "--pours"
                           : id == kJobs        ? "--jobs"
                           : id == kNoMirrors   ? "--no-mirrors"
                                                : nullptr;
        if (name)
            return usage(std::string(name) + " geht nicht mit --distances");
    }
    return request;
}

// A worksheet of several puzzles takes the list, the file and --shortest, nothing else.
std::variant<KannenRequest, UsageError> readWorksheets(KannenRequest request, const Words &words)
{
    // The order of the checks decides the message: stray arguments first, then options that do not
    // fit, then a missing or wrongly named file, and the puzzle list last.
    request.action = KannenRequest::Action::Worksheets;
    if (!words.positional.empty())
        return usage("unerwartetes Argument " + quoted(words.positional.front()) + " (" +
                     kPuzzlesUsage + ")");
    std::string list;
    for (const auto &[id, value] : words.options) {
        if (id == kPuzzles)
            list = value;
        else if (id == kWorksheet)
            request.worksheetPath = value;
        else if (id != kShortest)
            return usage("--puzzles geht nur mit --worksheet und --shortest");
    }
    if (!request.worksheetPath)
        return usage(std::string("--puzzles braucht --worksheet (") + kPuzzlesUsage + ")");
    // An ending that names no known format also differs from Pdf and is refused by the same test.
    if (diagramFormatOf(*request.worksheetPath) != DiagramFormat::Pdf)
        return usage("--worksheet: " + quoted(*request.worksheetPath, kNameInMessage) +
                     " endet nicht auf .pdf");
    // request.list is the list for puzzles that name none themselves. It already reflects
    // --shortest, wherever that stood on the command line.
    PuzzleList read = readPuzzleList(list, request.list);
    // A non-empty error text is the sign of failure, so the puzzles are moved out only after this
    // test.
    if (!read.error.empty())
        return usage("--puzzles: " + printable(read.error, 300));
    request.puzzles = std::move(read.puzzles);
    return request;
}

// Handles the mode without a mode option. The volumes are read before the options, so a missing
// GOAL is reported even if --pick is wrong as well.
std::variant<KannenRequest, UsageError> readSolve(KannenRequest request, const Words &words)
{
    if (const std::optional<UsageError> error = readVolumes(request, words, 4, kUsage))
        return *error;

    // The last of a repeated option counts.
    std::optional<std::string> pickText;
    // Kept as text until all options are seen, because --size depends on --image, which may stand
    // after it. As only the last text is judged, "--pick x --pick 2" is accepted.
    std::optional<std::string> sizeText;
    for (const auto &[id, value] : words.options) {
        // These options belong to the finder and are refused here, not ignored. --json and
        // --shortest match no branch of this loop, as the request already holds them.
        if (id == kMaxCapacity || id == kPours || id == kJobs || id == kNoMirrors) {
            const char *name = id == kMaxCapacity ? "--max-capacity"
                               : id == kPours     ? "--pours"
                               : id == kJobs      ? "--jobs"
                                                  : "--no-mirrors";
            return usage(std::string(name) + " geht nur mit --find");
        }
        if (id == kPick)
            pickText = value;
        else if (id == kImage)
            request.imagePath = value;
        else if (id == kSize)
            sizeText = value;
        else if (id == kWorksheet)
            request.worksheetPath = value;
    }
    if (request.imagePath && !diagramFormatOf(*request.imagePath))
        return usage("--image: " + quoted(*request.imagePath, kNameInMessage) +
                     " endet nicht auf .png, .svg oder .pdf");
    // Without --size the request keeps the default DiagramSize, the same one the help text prints.
    if (sizeText) {
        if (!request.imagePath)
            return usage("--size geht nur mit --image");
        const std::optional<DiagramSize> size = parseDiagramSize(*sizeText);
        if (!size)
            return usage("--size: " + quoted(*sizeText) +
                         " ist nicht BxH mit ganzen Zahlen von 1 bis " +
                         std::to_string(kMaxDiagramSide));
        request.imageSize = *size;
    }
    if (request.worksheetPath && diagramFormatOf(*request.worksheetPath) != DiagramFormat::Pdf)
        return usage("--worksheet: " + quoted(*request.worksheetPath, kNameInMessage) +
                     " endet nicht auf .pdf");
    if (pickText) {
        // An empty result from lineNumber would look like "no --pick given", which prints the
        // list, so it has to be turned into an error at once.
        request.pick = lineNumber(*pickText);
        if (!request.pick)
            return usage("--pick: " + quoted(*pickText) + " ist keine Zeilennummer (ab 1)");
    }
    return request;
}

} // namespace

// Errors from splitWords come before everything else, so "--help --foo" is a usage error. Help and
// version return before the arguments are looked at, so "--help abc" still shows the help.
std::variant<KannenRequest, UsageError>
readKannenArguments(const std::vector<std::string> &arguments)
{
    const std::variant<Words, UsageError> split = splitWords(arguments);
    if (const UsageError *error = std::get_if<UsageError>(&split))
        return *error;
    const Words &words = std::get<Words>(split);

    KannenRequest request;
    bool find = false;
    bool distances = false;
    bool puzzles = false;
    // All options are scanned before a mode is chosen, so their order does not matter: "--shortest
    // --find" and "--find --shortest" give the same request.
    for (const auto &[id, value] : words.options) {
        // Help wins over version in either order: a later --help overwrites Version, and a later
        // --version is held back by the condition.
        if (id == kHelp)
            request.action = KannenRequest::Action::Help;
        else if (id == kVersion && request.action != KannenRequest::Action::Help)
            request.action = KannenRequest::Action::Version;
        if (id == kShortest)
            request.list = ListKind::ShortestWays;
        request.json = request.json || id == kJson;
        find = find || id == kFind;
        distances = distances || id == kDistances;
        puzzles = puzzles || id == kPuzzles;
    }
    // Only --help and --version have changed the action so far; the mode readers set theirs later.
    if (request.action != KannenRequest::Action::Solve)
        return request;
    if (find && distances)
        return usage("--distances geht nicht mit --find");
    // The case of both --find and --distances has been dealt with above, so exactly one of them is
    // set here and the message can name it.
    if (puzzles && (find || distances))
        return usage(std::string("--puzzles geht nicht mit ") + (find ? "--find" : "--distances"));
    if (puzzles)
        return readWorksheets(request, words);
    if (distances)
        return readDistances(request, words);
    // Solve is the default and needs no option of its own. The readers take the request by value
    // and return their filled copy.
    return find ? readFind(request, words) : readSolve(request, words);
}

std::string kannenHelpText()
{
    // The default size comes from a default DiagramSize, the one a request starts with, so the
    // help follows a change there. The other limits and defaults, such as 200, 15 and 1024, are
    // plain text below and have to be changed by hand.
    const DiagramSize size;
    const std::string sizeDefault = std::to_string(size.width) + 'x' + std::to_string(size.height);
    // Neighbouring literals join into one, so a plus sign is needed only around sizeDefault. The
    // line breaks and the column of the descriptions are part of the text, and a new option has to
    // keep to them.
    return "Aufruf: kannen [Optionen] CAPA CAPB CAPC GOAL\n"
           "        kannen CAPA CAPB CAPC --distances [--json]\n"
           "        kannen --find [--max-capacity N] [--pours VON[-BIS]] [--no-mirrors]\n"
           "                      [--shortest] [--json] [--jobs N]\n"
           "        kannen --puzzles LISTE --worksheet DATEI [--shortest]\n"
           "Löst das Umfüllrätsel mit drei Kannen: Kanne A ist voll, B und C sind leer.\n"
           "Gibt jede erreichbare Verteilung aus, in der eine Kanne GOAL enthält, mit der Zahl\n"
           "ihrer Umfüllungen, oder mit --pick N die Schritte der N-ten dieser Zeilen. Volumen\n"
           "sind ganze Zahlen von 1 bis 2147483647, dezimal oder hexadezimal ($FF, 0xFF, xFF).\n"
           "Mit --image schreibt es auch das Diagramm des Fensters mit dem Weg der gewählten\n"
           "Zeile, mit --worksheet ein Arbeitsblatt von zwei Seiten für eine Klasse.\n"
           "\n"
           "Optionen:\n"
           "  -h, --help            Zeigt diese Hilfe und endet.\n"
           "  --version             Zeigt die Version und endet.\n"
           "  --pick <N>            Die Schritte der Lösungszeile N (ab 1) statt der Liste.\n"
           "  --image <DATEI>       Schreibt auch das Diagramm in DATEI: PNG, SVG oder PDF nach\n"
           "                        der Endung.\n"
           "  --size <BxH>          Größe des Diagramms in Pixeln (Vorgabe " +
           sizeDefault +
           ", wie im\n"
           "                        Fenster).\n"
           "  --worksheet <DATEI>   Schreibt auch ein Arbeitsblatt in DATEI, ein PDF: die\n"
           "                        Aufgabe mit leerem Diagramm, dann die Lösung mit Weg und\n"
           "                        Schritten der gewählten Zeile (ohne --pick der ersten).\n"
           "  --puzzles <LISTE>     Mit --worksheet ein Arbeitsblatt mehrerer Rätsel, etwa\n"
           "                        \"8 5 3 4; 9 7 4 2\": je Rätsel eine Seite Aufgabe, dann je\n"
           "                        eine Seite Lösung mit den wenigsten Umfüllungen seiner Liste\n"
           "                        (\"kurz\" hinter einem Rätsel: der kürzesten Wege).\n"
           "  --shortest            Kürzeste Wege: jeder erreichbare Zustand mit GOAL und der\n"
           "                        kleinsten Zahl von Umfüllungen, die Schritte eines\n"
           "                        kürzesten Wegs.\n"
           "  --distances           Jede erreichbare Verteilung einmal, mit ihrer kleinsten\n"
           "                        Zahl von Umfüllungen (wie --shortest); ohne GOAL.\n"
           "  --json                JSON Lines: ein Objekt je Lösung, Schritt oder\n"
           "                        Verteilung.\n"
           "  --find                Sucht Aufgaben CAPA CAPB CAPC GOAL nach den Umfüllungen\n"
           "                        ihrer schnellsten Lösung, die schwersten zuerst; eine\n"
           "                        Tabelle mit Kopfzeile (mit --json JSON Lines). GOAL = CAPA\n"
           "                        fehlt: den hält schon der Anfang.\n"
           "  --max-capacity <N>    Größte Kapazität für --find, 1 bis 200 (Vorgabe 15).\n"
           "  --pours <VON[-BIS]>   Nur Aufgaben mit VON bis BIS Umfüllungen, mit VON- ab VON\n"
           "                        (Vorgabe: ab 1).\n"
           "  --no-mirrors          Ohne Spiegelbilder: von zwei Aufgaben, die sich nur im\n"
           "                        Tausch von CAPB und CAPC unterscheiden, nur die mit\n"
           "                        CAPB <= CAPC.\n"
           "  --jobs <N>            Threads für --find, 1 bis 1024 (Vorgabe: einer je\n"
           "                        Prozessor).\n"
           "\n"
           "Argumente:\n"
           "  CAPA                  Kapazität der Kanne A, die voll beginnt.\n"
           "  CAPB                  Kapazität der Kanne B. Über CAPA gibt es keine Lösung;\n"
           "                        mit --shortest wird sie auf CAPA gekürzt.\n"
           "  CAPC                  Kapazität der Kanne C, ebenso.\n"
           "  GOAL                  Das Volumen, das eine Kanne enthalten soll.\n";
}
