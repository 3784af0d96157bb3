#include "KannenCli.h"

#include "DiagramFile.h"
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

int usageError(std::ostream &err, const std::string &message)
{
    err << "kannen: " << message << '\n';
    return KannenUsageError;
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

bool kannenWritesImage(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        for (const char *spelling : {"--image", "-image"}) {
            if (argument == QLatin1String(spelling) ||
                argument.startsWith(QLatin1String(spelling) + QLatin1Char('=')))
                return true;
        }
    }
    return false;
}

int runKannen(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Solves the three-can pouring puzzle: can A starts full, B and C empty.\n"
        "Prints every reachable distribution that holds GOAL, with its pour count, or with\n"
        "--pick N the steps of the N-th of those lines. Volumes are whole numbers from 1 to\n"
        "2147483647, decimal or hexadecimal ($FF, 0xFF, xFF). With --image it also writes\n"
        "the lattice diagram the window shows, with the path of the picked line.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption versionOption("version", "Show the version and exit.");
    const QCommandLineOption pickOption(
        "pick", "Print the steps of solution line N (1-based) instead of the list.", "N");
    const QCommandLineOption imageOption(
        "image", "Also write the diagram to FILE: PNG, SVG or PDF by its extension.", "FILE");
    const QCommandLineOption sizeOption(
        "size", "Size of the diagram in pixels (default 713x685, as in the window).", "WxH");
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(pickOption);
    parser.addOption(imageOption);
    parser.addOption(sizeOption);
    parser.addPositionalArgument("CAPA", "Capacity of can A, which starts full.");
    parser.addPositionalArgument("CAPB", "Capacity of can B (at most CAPA).");
    parser.addPositionalArgument("CAPC", "Capacity of can C (at most CAPA).");
    parser.addPositionalArgument("GOAL", "The volume one can is to hold.");

    if (!parser.parse(arguments))
        return usageError(err, parserError(parser.errorText()));
    if (parser.isSet(helpOption)) {
        out << parser.helpText().toStdString();
        return out.flush() ? KannenOk : outputFailure(err);
    }
    if (parser.isSet(versionOption)) {
        out << "kannen " << KANNEN_VERSION << '\n';
        return out.flush() ? KannenOk : outputFailure(err);
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 4)
        return usageError(err, std::string("missing argument ") + kVolumeNames[positional.size()] +
                                   " (" + kUsage + ")");
    if (positional.size() > 4)
        return usageError(err,
                          "unexpected argument " + quoted(positional[4]) + " (" + kUsage + ")");

    std::int32_t volumes[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<std::int32_t> volume = strictVolume(positional[i].toStdString());
        if (!volume)
            return usageError(err, std::string(kVolumeNames[i]) + ": " + quoted(positional[i]) +
                                       " is not a volume (a whole number from 1 to 2147483647)");
        volumes[i] = *volume;
    }
    const auto [capA, capB, capC, goal] = volumes;

    const QString imagePath = parser.value(imageOption);
    std::optional<DiagramFormat> imageFormat;
    QSize imageSize(713, 685);
    if (parser.isSet(imageOption)) {
        imageFormat = diagramFormatOf(imagePath);
        if (!imageFormat)
            return usageError(err, "--image: " + quotedPath(imagePath) +
                                       " does not end in .png, .svg or .pdf");
    }
    if (parser.isSet(sizeOption)) {
        if (!imageFormat)
            return usageError(err, "--size needs --image");
        const QString sizeText = parser.value(sizeOption);
        const std::optional<QSize> size = parseDiagramSize(sizeText);
        if (!size)
            return usageError(err, "--size: " + quoted(sizeText) +
                                       " is not WxH with whole numbers from 1 to " +
                                       std::to_string(kMaxDiagramSide));
        imageSize = *size;
    }
    // Written before any line is printed, so a failure leaves standard output empty.
    const auto writeImage = [&](const StepLines *steps) {
        if (!imageFormat)
            return true;
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            err << "kannen: --image needs a graphical application object\n";
            return false;
        }
        const std::optional<QString> failure =
            writeDiagramFile(imagePath, *imageFormat, imageSize, {capA, capB, capC, goal}, steps);
        if (failure) {
            err << "kannen: cannot write " << quotedPath(imagePath) << ": "
                << failure->toStdString() << '\n';
            return false;
        }
        return true;
    };

    std::unique_ptr<SolutionSequence> solutions = searchSolutions(capA, capB, capC, goal);
    if (!parser.isSet(pickOption)) {
        if (!writeImage(nullptr))
            return KannenFailure;
        while (std::optional<std::string> line = solutions->next()) {
            if (!writeLine(out, *line))
                return outputFailure(err);
        }
        return out.flush() ? KannenOk : outputFailure(err);
    }

    const QString pickText = parser.value(pickOption);
    const std::optional<std::int32_t> pick = strictVolume(pickText.toStdString());
    if (!pick)
        return usageError(err, "--pick: " + quoted(pickText) + " is not a line number (1 or more)");
    // Lines before the picked one are skipped in one step, not produced.
    const auto before = static_cast<std::uint64_t>(*pick - 1);
    std::optional<std::string> picked;
    if (solutions->skip(before) == before)
        picked = solutions->next();
    if (!picked)
        return usageError(err, "--pick: there is no solution line " + std::to_string(*pick));

    const std::unique_ptr<StepLines> steps = solutionSteps(capA, capB, capC, *picked);
    if (!writeImage(steps.get()))
        return KannenFailure;
    if (steps) {
        for (std::uint64_t i = 0; i < steps->size(); ++i) {
            if (!writeLine(out, steps->line(i)))
                return outputFailure(err);
        }
    }
    return out.flush() ? KannenOk : outputFailure(err);
}
