#pragma once
// A file that kannen asks kannen-render to draw: the diagram, or the worksheet. It crosses the
// process boundary as a fixed list of arguments that only these two programs read: kannen has
// checked every value before.

#include "CanState.h"
#include "DiagramOptions.h"
#include "ListKind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RenderJob
{
    enum class Kind
    {
        Diagram,   // PNG, SVG or PDF by the file's extension, of `size` pixels
        Worksheet, // a PDF; `picked` is the answer key
        Worksheets // a PDF of the puzzles `puzzles` lists, each with its key; nothing else is used
    };
    // The target of the picked solution line and the list it was picked from.
    struct Picked
    {
        CanState target;
        ListKind list = ListKind::FixedRuns;

        friend bool operator==(const Picked &, const Picked &) = default;
    };

    Kind kind = Kind::Diagram;
    std::string path;
    DiagramSize size;
    std::int32_t capA = 1; // each volume >= 1
    std::int32_t capB = 1;
    std::int32_t capC = 1;
    std::int32_t goal = 1;
    std::optional<Picked> picked; // no path in the diagram, no answer, without one
    std::string puzzles;          // Worksheets: the list as puzzleListText writes it

    friend bool operator==(const RenderJob &, const RenderJob &) = default;
};

// The arguments of kannen-render for `job`, after the program name.
[[nodiscard]] std::vector<std::string> renderArguments(const RenderJob &job);
// The job back from those arguments, or nothing when they are not such a list.
[[nodiscard]] std::optional<RenderJob>
readRenderArguments(const std::vector<std::string> &arguments);
