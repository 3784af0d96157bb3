/*
 * Turns a solution into a line of list text and cuts the three volumes back out of such lines.
 * Both readers shorten a local view piece by piece, so A, B and C must be cut in that order.
 */
#include "ListLines.h"

#include "NumberReading.h"

std::string solutionLine(const Solution &solution)
{
    // Appended piece by piece: a chain of operator+ trips a false -Wrestrict in GCC 12 at -O3.
    std::string line;
    line.reserve(64);
    line += '(';
    line += std::to_string(solution.state.A);
    line += ',';
    line += std::to_string(solution.state.B);
    line += ',';
    line += std::to_string(solution.state.C);
    line += ")\t";
    if (!solution.exact)
        line += "höchstens ";
    line += std::to_string(solution.pours);
    line += " Umfüllungen";
    return line;
}

std::optional<CanState> readSolutionTarget(std::string_view line)
{
    if (line.empty() || line.front() != '(')
        return std::nullopt;
    line.remove_prefix(1);
    // For "(4,4,0)" the pieces are "4", "4" and "0)": the bracket stops the last reading early,
    // and its value 0 is used without asking for `complete`.
    const std::int32_t A = ParseInteger(takePiece(line, ',')).value;
    const std::int32_t B = ParseInteger(takePiece(line, ',')).value;
    const std::int32_t C = ParseInteger(takePiece(line, '\t')).value;
    return CanState{A, B, C};
}

CanState readStepLine(std::string_view line)
{
    // remove_prefix must not exceed the length, so an empty line drops nothing.
    line.remove_prefix(line.empty() ? 0 : 1);
    const std::int32_t A = ParseInteger(takePiece(line, '\t')).value;
    const std::int32_t B = ParseInteger(takePiece(line, '\t')).value;
    const std::int32_t C = ParseInteger(line).value;
    return {A, B, C};
}
