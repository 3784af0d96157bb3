#pragma once
// kannen's command line read once into what it asks for. Options are long options with one or
// two dashes (-pick 1, --pick 1, --pick=1), in any place among the volumes; "--" ends them.

#include "DiagramOptions.h"
#include "FindCommand.h"
#include "ListKind.h"
#include "WorksheetTexts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct KannenRequest
{
    enum class Action
    {
        Solve,      // the solution list, or the steps of a picked line
        Distances,  // every reachable state with its least number of pours
        Worksheets, // a worksheet of several puzzles into worksheetPath
        Find,
        Help,
        Version
    };
    Action action = Action::Solve;

    // Solve: the four volumes (each >= 1) and the output chosen. Distances: the three
    // capacities and json; goal stays 1.
    std::int32_t capA = 1;
    std::int32_t capB = 1;
    std::int32_t capC = 1;
    std::int32_t goal = 1;
    std::optional<std::uint64_t> pick; // line number >= 1
    ListKind list = ListKind::FixedRuns;
    bool json = false;
    std::optional<std::string> imagePath; // its extension names a DiagramFormat
    DiagramSize imageSize;
    std::optional<std::string> worksheetPath; // a PDF file
    // Worksheets: the puzzles, each with its list (--shortest for those that name none).
    std::vector<WorksheetPuzzle> puzzles;

    // Find: the finder's bounds and output.
    FindRequest find;

    friend bool operator==(const KannenRequest &, const KannenRequest &) = default;
};

// A command line kannen does not take: the message, without the leading "kannen: ".
struct UsageError
{
    std::string message;
};

// Reads `arguments` (the program name first). Every value is checked here except whether a
// picked line exists, which only the list can tell.
[[nodiscard]] std::variant<KannenRequest, UsageError>
readKannenArguments(const std::vector<std::string> &arguments);

// The text of --help.
[[nodiscard]] std::string kannenHelpText();
