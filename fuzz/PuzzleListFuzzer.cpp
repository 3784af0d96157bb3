// Reading a list of puzzles, as typed or as a series' file holds it: any bytes read without a
// fault; a list that reads holds at most 50 puzzles, each one to play, and reads back the same
// from the text it gives; what does not read is said in a line that quotes a word only short.

#include "DistanceTexts.h"
#include "FuzzCheck.h"
#include "WorksheetTexts.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const PuzzleList list = readPuzzleList(text, ListKind::FixedRuns);
    if (!list.error.empty()) {
        FUZZ_CHECK(list.puzzles.empty(), "puzzles beside the error " << shown(list.error));
        // The longest message quotes a word of kMostQuotedCharacters characters of four bytes.
        FUZZ_CHECK(list.error.size() < 200, "a long message " << shown(list.error));
        return 0;
    }
    FUZZ_CHECK(!list.puzzles.empty() && list.puzzles.size() <= kMostWorksheetPuzzles,
               list.puzzles.size() << " puzzles from " << shown(text));
    for (const WorksheetPuzzle &puzzle : list.puzzles)
        FUZZ_CHECK(puzzleProblem(puzzle.volumes).empty(),
                   "an unplayable puzzle from " << shown(text));
    const std::string written = puzzleListText(list.puzzles);
    const PuzzleList again = readPuzzleList(written, ListKind::ShortestWays);
    FUZZ_CHECK(again.error.empty() && again.puzzles == list.puzzles,
               shown(written) << " reads back as " << shown(again.error));
    return 0;
}
