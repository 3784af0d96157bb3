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

// A volume as the edits take it: only texts that give their own value, from 1 up.
std::optional<std::int32_t> strictVolume(const std::string &text)
{
    const ParsedInteger parsed = ParseInteger(text);
    if (!parsed.complete || parsed.value < 1)
        return std::nullopt;
    return parsed.value;
}

int usageError(std::ostream &err, const std::string &message)
{
    err << "kannen: " << message << "\nTry 'kannen --help' for more information.\n";
    return KannenUsageError;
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
        return usageError(err, parser.errorText().toStdString());
    if (parser.isSet(helpOption)) {
        out << parser.helpText().toStdString();
        return KannenOk;
    }
    if (parser.isSet(versionOption)) {
        out << "kannen " << KANNEN_VERSION << '\n';
        return KannenOk;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 4)
        return usageError(err, std::string("missing argument ") + kVolumeNames[positional.size()]);
    if (positional.size() > 4)
        return usageError(err, "unexpected argument '" + positional[4].toStdString() + "'");

    std::int32_t volumes[4];
    for (int i = 0; i < 4; ++i) {
        const std::string text = positional[i].toStdString();
        const std::optional<std::int32_t> volume = strictVolume(text);
        if (!volume)
            return usageError(err, std::string(kVolumeNames[i]) + ": '" + text +
                                       "' is not a volume (a whole number from 1 to 2147483647)");
        volumes[i] = *volume;
    }
    const auto [capA, capB, capC, goal] = volumes;

    const QString imagePath = parser.value(imageOption);
    std::optional<DiagramFormat> imageFormat;
    QSize imageSize(713, 685);
    if (parser.isSet(imageOption)) {
        imageFormat = diagramFormatOf(imagePath);
        if (!imageFormat)
            return usageError(err, "--image: '" + imagePath.toStdString() +
                                       "' does not end in .png, .svg or .pdf");
    }
    if (parser.isSet(sizeOption)) {
        if (!imageFormat)
            return usageError(err, "--size needs --image");
        const QString sizeText = parser.value(sizeOption);
        const std::optional<QSize> size = parseDiagramSize(sizeText);
        if (!size)
            return usageError(err, "--size: '" + sizeText.toStdString() +
                                       "' is not WxH with whole numbers from 1 to " +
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
            err << "kannen: cannot write '" << imagePath.toStdString()
                << "': " << failure->toStdString() << '\n';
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
                return KannenFailure;
        }
        return out.flush() ? KannenOk : KannenFailure;
    }

    const std::string pickText = parser.value(pickOption).toStdString();
    const std::optional<std::int32_t> pick = strictVolume(pickText);
    if (!pick)
        return usageError(err, "--pick: '" + pickText + "' is not a line number (1 or more)");
    std::optional<std::string> picked;
    for (std::int32_t n = 1; n <= *pick; ++n) {
        picked = solutions->next();
        if (!picked)
            return usageError(err, "--pick: there is no solution line " + pickText);
    }

    const std::unique_ptr<StepLines> steps = solutionSteps(capA, capB, capC, *picked);
    if (!writeImage(steps.get()))
        return KannenFailure;
    if (steps) {
        for (std::uint64_t i = 0; i < steps->size(); ++i) {
            if (!writeLine(out, steps->line(i)))
                return KannenFailure;
        }
    }
    return out.flush() ? KannenOk : KannenFailure;
}
