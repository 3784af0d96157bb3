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

    std::unique_ptr<SolutionSequence> solutions = searchSolutions(capA, capB, capC, goal);
    if (!parser.isSet(pickOption)) {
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
    // Lines before the picked one are skipped in one step, not produced.
    const auto before = static_cast<std::uint64_t>(*pick - 1);
    std::optional<std::string> picked;
    if (solutions->skip(before) == before)
        picked = solutions->next();
    if (!picked)
        return usageError(err, "--pick: there is no solution line " + pickText);

    const std::unique_ptr<StepLines> steps = solutionSteps(capA, capB, capC, *picked);
    if (steps) {
        for (std::uint64_t i = 0; i < steps->size(); ++i) {
            if (!writeLine(out, steps->line(i)))
                return KannenFailure;
        }
    }
    return out.flush() ? KannenOk : KannenFailure;
}
