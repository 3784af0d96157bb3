#include "KannenCli.h"

#include "DiagramFile.h"
#include "ListLines.h"
#include "NumberReading.h"
#include "SolutionSearch.h"
#include "SolutionSteps.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <memory>
#include <optional>
#include <ostream>

namespace {

const char *const kVolumeNames[4] = {"CAPA", "CAPB", "CAPC", "GOAL"};
const char *const kUsage = "usage: kannen CAPA CAPB CAPC GOAL [--pick N]";

// A volume as the edits take it: only texts that give their own value, from 1 up.
std::optional<std::int32_t> strictVolume(const std::string &text)
{
    const ParsedInteger parsed = ParseInteger(text);
    if (!parsed.complete || parsed.value < 1)
        return std::nullopt;
    return parsed.value;
}

// Text from the command line made fit for a one-line message: control and other invisible
// characters are shown as escapes (a newline would split the message, an escape sequence would
// drive the terminal), and the result is cut off after about `limit` characters.
std::string printable(const QString &text, qsizetype limit)
{
    QString shown;
    for (const char32_t c : text.toUcs4()) {
        const QString piece = QChar::isPrint(c) ? QString::fromUcs4(&c, 1)
                                                : QString("\\u%1").arg(uint(c), 4, 16, QChar('0'));
        if (shown.size() + piece.size() > limit) {
            shown += "...";
            break;
        }
        shown += piece;
    }
    return shown.toStdString();
}

// Volumes and line numbers are short; a longer text is cut. A file name is shown whole.
std::string quoted(const QString &argument, int limit = 40)
{
    return "'" + printable(argument, limit) + "'";
}

std::string quotedPath(const QString &path)
{
    return quoted(path, 4096);
}

KannenRequest usageError(const std::string &message)
{
    KannenRequest request;
    request.action = KannenRequest::Action::UsageError;
    request.text = message;
    return request;
}

// QCommandLineParser words its errors as sentences ("Unknown option 'x'."); as the tail of our
// message they start in lower case and lose the full stop.
std::string parserError(const QString &errorText)
{
    QString text = errorText;
    if (text.endsWith('.'))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return printable(text, 200) + " (see 'kannen --help')";
}

const QCommandLineOption kHelpOption({"h", "help"}, "Show this help and exit.");
const QCommandLineOption kVersionOption("version", "Show the version and exit.");
const QCommandLineOption
    kPickOption("pick", "Print the steps of solution line N (1-based) instead of the list.", "N");
const QCommandLineOption
    kImageOption("image", "Also write the diagram to FILE: PNG, SVG or PDF by its extension.",
                 "FILE");
const QCommandLineOption
    kSizeOption("size", "Size of the diagram in pixels (default 713x685, as in the window).",
                "WxH");

// The parser with kannen's options and arguments; its help text is kannen's help.
void describeKannen(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Solves the three-can pouring puzzle: can A starts full, B and C empty.\n"
        "Prints every reachable distribution that holds GOAL, with its pour count, or with\n"
        "--pick N the steps of the N-th of those lines. Volumes are whole numbers from 1 to\n"
        "2147483647, decimal or hexadecimal ($FF, 0xFF, xFF). With --image it also writes\n"
        "the lattice diagram the window shows, with the path of the picked line.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption &option :
         {kHelpOption, kVersionOption, kPickOption, kImageOption, kSizeOption})
        parser.addOption(option);
    parser.addPositionalArgument("CAPA", "Capacity of can A, which starts full.");
    parser.addPositionalArgument("CAPB", "Capacity of can B (at most CAPA).");
    parser.addPositionalArgument("CAPC", "Capacity of can C (at most CAPA).");
    parser.addPositionalArgument("GOAL", "The volume one can is to hold.");
}

int outputFailure(std::ostream &err)
{
    err << "kannen: cannot write the output\n";
    return KannenFailure;
}

bool writeLine(std::ostream &out, const std::string &line)
{
    out << line << '\n';
    return bool(out);
}

} // namespace

KannenRequest readKannenRequest(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeKannen(parser);
    if (!parser.parse(arguments))
        return usageError(parserError(parser.errorText()));
    KannenRequest request;
    if (parser.isSet(kHelpOption)) {
        request.action = KannenRequest::Action::Help;
        return request;
    }
    if (parser.isSet(kVersionOption)) {
        request.action = KannenRequest::Action::Version;
        return request;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 4)
        return usageError(std::string("missing argument ") + kVolumeNames[positional.size()] +
                          " (" + kUsage + ")");
    if (positional.size() > 4)
        return usageError("unexpected argument " + quoted(positional[4]) + " (" + kUsage + ")");
    std::int32_t *const volumes[4] = {&request.capA, &request.capB, &request.capC, &request.goal};
    for (int i = 0; i < 4; ++i) {
        const std::optional<std::int32_t> volume = strictVolume(positional[i].toStdString());
        if (!volume)
            return usageError(std::string(kVolumeNames[i]) + ": " + quoted(positional[i]) +
                              " is not a volume (a whole number from 1 to 2147483647)");
        *volumes[i] = *volume;
    }

    if (parser.isSet(kImageOption)) {
        const QString path = parser.value(kImageOption);
        const std::optional<DiagramFormat> format = diagramFormatOf(path);
        if (!format)
            return usageError("--image: " + quotedPath(path) +
                              " does not end in .png, .svg or .pdf");
        request.image = KannenRequest::Image{path, *format};
    }
    if (parser.isSet(kSizeOption)) {
        if (!request.image)
            return usageError("--size needs --image");
        const QString sizeText = parser.value(kSizeOption);
        const std::optional<QSize> size = parseDiagramSize(sizeText);
        if (!size)
            return usageError("--size: " + quoted(sizeText) +
                              " is not WxH with whole numbers from 1 to " +
                              std::to_string(kMaxDiagramSide));
        request.image->size = *size;
    }
    if (parser.isSet(kPickOption)) {
        const QString pickText = parser.value(kPickOption);
        request.pick = strictVolume(pickText.toStdString());
        if (!request.pick)
            return usageError("--pick: " + quoted(pickText) + " is not a line number (1 or more)");
    }
    request.action = KannenRequest::Action::Run;
    return request;
}

namespace {

// Written before any line is printed, so a failure leaves standard output empty.
bool writeImage(const KannenRequest &request, const StepSequence *steps, std::ostream &err)
{
    if (!request.image)
        return true;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "kannen: --image needs a graphical application object\n";
        return false;
    }
    const KannenRequest::Image &image = *request.image;
    const std::optional<QString> failure =
        writeDiagramFile(image.path, image.format, image.size,
                         {request.capA, request.capB, request.capC, request.goal}, steps);
    if (failure) {
        err << "kannen: cannot write " << quotedPath(image.path) << ": " << failure->toStdString()
            << '\n';
        return false;
    }
    return true;
}

int printList(const KannenRequest &request, SolutionSequence &solutions, std::ostream &out,
              std::ostream &err)
{
    if (!writeImage(request, nullptr, err))
        return KannenFailure;
    bool any = false;
    while (const std::optional<Solution> solution = solutions.next()) {
        any = true;
        if (!writeLine(out, solutionLine(*solution)))
            return outputFailure(err);
    }
    if (!any && !writeLine(out, std::string(kNoSolutionLine)))
        return outputFailure(err);
    return out.flush() ? KannenOk : outputFailure(err);
}

int printSteps(const KannenRequest &request, SolutionSequence &solutions, std::ostream &out,
               std::ostream &err)
{
    // Lines before the picked one are skipped in one step, not produced.
    const auto before = static_cast<std::uint64_t>(*request.pick - 1);
    std::optional<Solution> picked;
    if (solutions.skip(before) == before)
        picked = solutions.next();
    // A list without solutions shows one line, which names no target: its steps are none.
    const bool noSolutionLine = *request.pick == 1 && !picked;
    if (!picked && !noSolutionLine) {
        err << "kannen: --pick: there is no solution line " << *request.pick << '\n';
        return KannenUsageError;
    }
    const std::unique_ptr<StepSequence> steps =
        picked ? solutionSteps(request.capA, request.capB, request.capC, picked->state) : nullptr;
    if (!writeImage(request, steps.get(), err))
        return KannenFailure;
    if (steps) {
        for (std::uint64_t i = 0; i < steps->size(); ++i) {
            if (!writeLine(out, stepLine(steps->state(i))))
                return outputFailure(err);
        }
    }
    return out.flush() ? KannenOk : outputFailure(err);
}

} // namespace

int runKannen(const KannenRequest &request, std::ostream &out, std::ostream &err)
{
    switch (request.action) {
    case KannenRequest::Action::UsageError:
        err << "kannen: " << request.text << '\n';
        return KannenUsageError;
    case KannenRequest::Action::Help: {
        QCommandLineParser parser;
        describeKannen(parser);
        out << parser.helpText().toStdString();
        return out.flush() ? KannenOk : outputFailure(err);
    }
    case KannenRequest::Action::Version:
        out << "kannen " << KANNEN_VERSION << '\n';
        return out.flush() ? KannenOk : outputFailure(err);
    case KannenRequest::Action::Run:
        break;
    }
    const std::unique_ptr<SolutionSequence> solutions =
        searchSolutions(request.capA, request.capB, request.capC, request.goal);
    return request.pick ? printSteps(request, *solutions, out, err)
                        : printList(request, *solutions, out, err);
}

int runKannen(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    return runKannen(readKannenRequest(arguments), out, err);
}
