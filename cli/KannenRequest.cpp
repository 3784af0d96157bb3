#include "KannenRequest.h"

#include "NumberReading.h"
#include "Printable.h"

#include <getopt.h>

namespace {

const char *const kVolumeNames[4] = {"CAPA", "CAPB", "CAPC", "GOAL"};
const char *const kUsage = "usage: kannen CAPA CAPB CAPC GOAL [--pick N]";
const char *const kFindUsage = "usage: kannen --find [--max-capacity N] [--pours LO[-HI]]";

enum OptionId
{
    kHelp = 0x100,
    kVersion,
    kPick,
    kImage,
    kSize,
    kWorksheet,
    kShortest,
    kJson,
    kFind,
    kMaxCapacity,
    kPours,
    kJobs
};

// The options; getopt takes a unique beginning of a name too, which kannen does not (see below).
const option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"h", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"pick", required_argument, nullptr, kPick},
    {"image", required_argument, nullptr, kImage},
    {"size", required_argument, nullptr, kSize},
    {"worksheet", required_argument, nullptr, kWorksheet},
    {"shortest", no_argument, nullptr, kShortest},
    {"json", no_argument, nullptr, kJson},
    {"find", no_argument, nullptr, kFind},
    {"max-capacity", required_argument, nullptr, kMaxCapacity},
    {"pours", required_argument, nullptr, kPours},
    {"jobs", required_argument, nullptr, kJobs},
    {nullptr, 0, nullptr, 0},
};

constexpr std::int32_t kMaxJobs = 1024;

// A file name in a usage message is cut like other arguments, though later: the message stays
// one short line.
constexpr std::size_t kNameInMessage = 200;

// The name in an option word: after its one or two dashes, up to a "=".
std::string optionName(const std::string &word)
{
    const std::size_t start = word.rfind("--", 0) == 0 ? 2 : 1;
    return word.substr(start, word.find('=') == std::string::npos ? std::string::npos
                                                                  : word.find('=') - start);
}

const option *optionNamed(const std::string &name)
{
    for (const option *o = kOptions; o->name; ++o) {
        if (name == o->name)
            return o;
    }
    return nullptr;
}

// A volume as the edits take it: only texts that give their own value, from 1 up.
std::optional<std::int32_t> strictVolume(const std::string &text)
{
    const ParsedInteger parsed = ParseInteger(text);
    if (!parsed.complete || parsed.value < 1)
        return std::nullopt;
    return parsed.value;
}

// LO or LO-HI, whole numbers from 0 with LO <= HI.
std::optional<std::pair<std::uint64_t, std::uint64_t>> pourRange(const std::string &text)
{
    const std::size_t dash = text.find('-', 1);
    const ParsedInteger lo = ParseInteger(text.substr(0, dash));
    const ParsedInteger hi = dash == std::string::npos ? lo : ParseInteger(text.substr(dash + 1));
    if (!lo.complete || !hi.complete || lo.value < 0 || hi.value < lo.value)
        return std::nullopt;
    return std::pair{std::uint64_t(lo.value), std::uint64_t(hi.value)};
}

UsageError usage(std::string message)
{
    return {std::move(message)};
}

// What the parser tells about the words themselves, in the form of the messages before:
// lower case, no full stop, with a pointer to the help.
UsageError parserError(const std::string &text)
{
    return usage(printable(text, 200) + " (see 'kannen --help')");
}

// The option words as given, in order, and what was left as arguments.
struct Words
{
    std::vector<std::pair<int, std::string>> options; // id and value
    std::vector<std::string> positional;
};

std::variant<Words, UsageError> splitWords(const std::vector<std::string> &arguments)
{
    std::vector<std::string> storage(arguments);
    std::vector<char *> argv;
    for (std::string &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int argc = int(storage.size());

    Words words;
    std::optional<std::string> valueError;
    std::vector<std::string> unknown;
    // "-" first: arguments come back in their place (code 1), so neither POSIXLY_CORRECT nor
    // reordering plays a part. No short options: every word is read as a long option, whole.
    opterr = 0;
    optind = 0;
    for (;;) {
        const int before = std::max(optind, 1);
        int index = -1;
        const int code = getopt_long_only(argc, argv.data(), "-", kOptions, &index);
        if (code == -1)
            break;
        if (code == 1) {
            words.positional.emplace_back(optarg);
            continue;
        }
        const std::string &word = arguments[std::size_t(before)];
        const std::string name = optionName(word);
        const option *named = optionNamed(name);
        if (code == '?' || !named) {
            if (!named) {
                unknown.push_back(name);
                // A beginning of a name is no name; a value it took is an argument again.
                if (code != '?' && optind == before + 2)
                    optind = before + 1;
            } else if (!valueError) {
                valueError = named->has_arg == no_argument
                                 ? "unexpected value after '" + word.substr(0, word.find('=')) + "'"
                                 : "missing value after '" + word + "'";
            }
            continue;
        }
        words.options.emplace_back(code, optarg ? std::string(optarg) : std::string());
    }
    for (int i = std::max(optind, 1); i < argc; ++i)
        words.positional.push_back(arguments[std::size_t(i)]);

    if (valueError)
        return parserError(*valueError);
    if (unknown.size() == 1)
        return parserError("unknown option '" + unknown.front() + "'");
    if (!unknown.empty()) {
        std::string names;
        for (const std::string &name : unknown)
            names += (names.empty() ? "" : ", ") + name;
        return parserError("unknown options: " + names);
    }
    return words;
}

std::variant<KannenRequest, UsageError> readFind(KannenRequest request, const Words &words)
{
    request.action = KannenRequest::Action::Find;
    if (!words.positional.empty())
        return usage("unexpected argument " + quoted(words.positional.front()) + " (" + kFindUsage +
                     ")");
    request.find.shortest = request.list == ListKind::ShortestWays;
    request.find.json = request.json;
    for (const auto &[id, value] : words.options) {
        if (id == kPick || id == kImage || id == kSize || id == kWorksheet)
            return usage(std::string(id == kPick    ? "--pick"
                                     : id == kImage ? "--image"
                                     : id == kSize  ? "--size"
                                                    : "--worksheet") +
                         " geht nicht mit --find");
        if (id == kMaxCapacity) {
            const std::optional<std::int32_t> largest = strictVolume(value);
            if (!largest || *largest > kMaxFinderCapacity)
                return usage("--max-capacity: " + quoted(value) +
                             " ist keine Kapazität von 1 bis " +
                             std::to_string(kMaxFinderCapacity));
            request.find.query.maxCapacity = *largest;
        } else if (id == kPours) {
            const auto range = pourRange(value);
            if (!range)
                return usage("--pours: " + quoted(value) +
                             " ist keine Zahl von Umfüllungen (N oder VON-BIS, ab 0)");
            request.find.query.fewestPours = range->first;
            request.find.query.mostPours = range->second;
        } else if (id == kJobs) {
            const std::optional<std::int32_t> jobs = strictVolume(value);
            if (!jobs || *jobs > kMaxJobs)
                return usage("--jobs: " + quoted(value) + " ist keine Zahl von 1 bis " +
                             std::to_string(kMaxJobs));
            request.find.jobs = unsigned(*jobs);
        }
    }
    return request;
}

std::variant<KannenRequest, UsageError> readSolve(KannenRequest request, const Words &words)
{
    const std::vector<std::string> &positional = words.positional;
    if (positional.size() < 4)
        return usage(std::string("missing argument ") + kVolumeNames[positional.size()] + " (" +
                     kUsage + ")");
    if (positional.size() > 4)
        return usage("unexpected argument " + quoted(positional[4]) + " (" + kUsage + ")");
    std::int32_t volumes[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<std::int32_t> volume = strictVolume(positional[i]);
        if (!volume)
            return usage(std::string(kVolumeNames[i]) + ": " + quoted(positional[i]) +
                         " is not a volume (a whole number from 1 to 2147483647)");
        volumes[i] = *volume;
    }
    request.capA = volumes[0];
    request.capB = volumes[1];
    request.capC = volumes[2];
    request.goal = volumes[3];

    // The last of a repeated option counts.
    std::optional<std::string> pickText;
    std::optional<std::string> sizeText;
    for (const auto &[id, value] : words.options) {
        if (id == kMaxCapacity || id == kPours || id == kJobs) {
            const char *name = id == kMaxCapacity ? "--max-capacity"
                               : id == kPours     ? "--pours"
                                                  : "--jobs";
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
                     " does not end in .png, .svg or .pdf");
    if (sizeText) {
        if (!request.imagePath)
            return usage("--size needs --image");
        const std::optional<DiagramSize> size = parseDiagramSize(*sizeText);
        if (!size)
            return usage("--size: " + quoted(*sizeText) +
                         " is not WxH with whole numbers from 1 to " +
                         std::to_string(kMaxDiagramSide));
        request.imageSize = *size;
    }
    if (request.worksheetPath && diagramFormatOf(*request.worksheetPath) != DiagramFormat::Pdf)
        return usage("--worksheet: " + quoted(*request.worksheetPath, kNameInMessage) +
                     " does not end in .pdf");
    if (pickText) {
        request.pick = strictVolume(*pickText);
        if (!request.pick)
            return usage("--pick: " + quoted(*pickText) + " is not a line number (1 or more)");
    }
    return request;
}

} // namespace

std::variant<KannenRequest, UsageError>
readKannenArguments(const std::vector<std::string> &arguments)
{
    const std::variant<Words, UsageError> split = splitWords(arguments);
    if (const UsageError *error = std::get_if<UsageError>(&split))
        return *error;
    const Words &words = std::get<Words>(split);

    KannenRequest request;
    bool find = false;
    for (const auto &[id, value] : words.options) {
        if (id == kHelp)
            request.action = KannenRequest::Action::Help;
        else if (id == kVersion && request.action != KannenRequest::Action::Help)
            request.action = KannenRequest::Action::Version;
        if (id == kShortest)
            request.list = ListKind::ShortestWays;
        request.json = request.json || id == kJson;
        find = find || id == kFind;
    }
    if (request.action != KannenRequest::Action::Solve)
        return request;
    return find ? readFind(request, words) : readSolve(request, words);
}

std::string kannenHelpText()
{
    return "Usage: kannen [options] CAPA CAPB CAPC GOAL\n"
           "       kannen --find [--max-capacity N] [--pours LO[-HI]] [--shortest] [--json] "
           "[--jobs N]\n"
           "Solves the three-can pouring puzzle: can A starts full, B and C empty.\n"
           "Prints every reachable distribution that holds GOAL, with its pour count, or with\n"
           "--pick N the steps of the N-th of those lines. Volumes are whole numbers from 1 to\n"
           "2147483647, decimal or hexadecimal ($FF, 0xFF, xFF). With --image it also writes\n"
           "the lattice diagram the window shows, with the path of the picked line; with\n"
           "--worksheet a two-page worksheet for a class.\n"
           "\n"
           "Options:\n"
           "  -h, --help            Show this help and exit.\n"
           "  --version             Show the version and exit.\n"
           "  --pick <N>            Print the steps of solution line N (1-based) instead of the\n"
           "                        list.\n"
           "  --image <FILE>        Also write the diagram to FILE: PNG, SVG or PDF by its\n"
           "                        extension.\n"
           "  --size <WxH>          Size of the diagram in pixels (default 713x685, as in the\n"
           "                        window).\n"
           "  --worksheet <FILE>    Also write a worksheet to FILE, a PDF: the task with a\n"
           "                        blank diagram, then the answer key with the path and steps\n"
           "                        of the picked line (of the first line without --pick).\n"
           "  --shortest            Kürzeste Wege: jeder erreichbare Zustand mit GOAL und der\n"
           "                        kleinsten Zahl von Umfüllungen, die Schritte eines\n"
           "                        kürzesten Wegs.\n"
           "  --json                JSON Lines: ein Objekt je Lösung oder Schritt.\n"
           "  --find                Sucht Aufgaben CAPA CAPB CAPC GOAL nach den Umfüllungen\n"
           "                        ihrer schnellsten Lösung, die schwersten zuerst; eine\n"
           "                        Tabelle mit Kopfzeile (mit --json JSON Lines).\n"
           "  --max-capacity <N>    Größte Kapazität für --find, 1 bis 200 (Vorgabe 15).\n"
           "  --pours <LO[-HI]>     Nur Aufgaben mit LO bis HI Umfüllungen (Vorgabe: ab 1).\n"
           "  --jobs <N>            Threads für --find (Vorgabe: einer je Prozessor).\n"
           "\n"
           "Arguments:\n"
           "  CAPA                  Capacity of can A, which starts full.\n"
           "  CAPB                  Capacity of can B (at most CAPA).\n"
           "  CAPC                  Capacity of can C (at most CAPA).\n"
           "  GOAL                  The volume one can is to hold.\n";
}
