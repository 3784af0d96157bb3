#include "KannenCli.h"

#include "NumberReading.h"
#include "SolutionSearch.h"
#include "SolutionSteps.h"

#include <QCommandLineParser>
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

std::string quoted(const QString &argument)
{
    return "'" + printable(argument, 40) + "'";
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

int runKannen(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Solves the three-can pouring puzzle: can A starts full, B and C empty.\n"
        "Prints every reachable distribution that holds GOAL, with its pour count, or with\n"
        "--pick N the steps of the N-th of those lines. Volumes are whole numbers from 1 to\n"
        "2147483647, decimal or hexadecimal ($FF, 0xFF, xFF).");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption versionOption("version", "Show the version and exit.");
    const QCommandLineOption pickOption(
        "pick", "Print the steps of solution line N (1-based) instead of the list.", "N");
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(pickOption);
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

    std::unique_ptr<SolutionSequence> solutions = searchSolutions(capA, capB, capC, goal);
    if (!parser.isSet(pickOption)) {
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
    if (steps) {
        for (std::uint64_t i = 0; i < steps->size(); ++i) {
            if (!writeLine(out, steps->line(i)))
                return outputFailure(err);
        }
    }
    return out.flush() ? KannenOk : outputFailure(err);
}
