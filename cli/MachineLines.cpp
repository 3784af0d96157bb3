/*
 * Builds lines of JSON or tab-separated text by appending to a string that the caller owns.
 * Nothing here clears that string or writes it out, so lines gather in it in the order of the
 * calls. The public functions put down the fixed keys and separators and leave digits to
 * appendNumber.
 */
#include "MachineLines.h"

#include <charconv>

namespace {

template<typename T> void appendNumber(std::string &buffer, T value)
{
    // Any 64-bit integer fits: the longest, such as 18446744073709551615, takes 20 characters.
    // to_chars adds no closing zero, so result.ptr marks where the digits end.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    buffer.append(digits, result.ptr);
}

void appendState(std::string &buffer, const CanState &state)
{
    buffer += '[';
    appendNumber(buffer, state.A);
    buffer += ',';
    appendNumber(buffer, state.B);
    buffer += ',';
    appendNumber(buffer, state.C);
    buffer += ']';
}

} // namespace

void appendJsonSolution(std::string &buffer, const CanState &state, std::uint64_t pours)
{
    buffer += "{\"state\":";
    appendState(buffer, state);
    buffer += ",\"pours\":";
    appendNumber(buffer, pours);
    buffer += "}\n";
}

void appendJsonStep(std::string &buffer, std::uint64_t index, const CanState &state)
{
    buffer += "{\"index\":";
    appendNumber(buffer, index);
    buffer += ",\"state\":";
    appendState(buffer, state);
    buffer += "}\n";
}

// The column names stand apart in kPuzzleTableHeader, so a new column order here needs the same
// change there.
void appendPuzzleRow(std::string &buffer, const FoundPuzzle &puzzle)
{
    appendNumber(buffer, puzzle.capA);
    buffer += '\t';
    appendNumber(buffer, puzzle.capB);
    buffer += '\t';
    appendNumber(buffer, puzzle.capC);
    buffer += '\t';
    appendNumber(buffer, puzzle.goal);
    buffer += '\t';
    appendNumber(buffer, puzzle.pours);
    buffer += '\n';
}

void appendJsonPuzzle(std::string &buffer, const FoundPuzzle &puzzle)
{
    buffer += "{\"capA\":";
    appendNumber(buffer, puzzle.capA);
    buffer += ",\"capB\":";
    appendNumber(buffer, puzzle.capB);
    buffer += ",\"capC\":";
    appendNumber(buffer, puzzle.capC);
    buffer += ",\"goal\":";
    appendNumber(buffer, puzzle.goal);
    buffer += ",\"pours\":";
    appendNumber(buffer, puzzle.pours);
    buffer += "}\n";
}
