/*
 * Builds printable sheets from puzzles and keeps the typed puzzle list. The list stays unset until
 * setText() or add() is called, and until then text() falls back on the edits' puzzle. list() and
 * asSeries() both read what text() returns, so they see the same fallback.
 */
#include "WorksheetModel.h"

#include <utility>

PuzzleSheet sheetOf(const DiagramVolumes &volumes, std::shared_ptr<const StepSequence> answer,
                    const DiagramOverlay &marks)
{
    PuzzleSheet sheet;
    sheet.volumes = volumes;
    // The move leaves the parameter null, so the texts and the key's steps below are taken from
    // sheet.answer.
    sheet.answer = std::move(answer);
    sheet.texts = worksheetTexts(volumes, sheet.answer.get());
    sheet.task.volumes = volumes;
    sheet.key.volumes = volumes;
    sheet.key.steps = sheet.answer.get();
    sheet.key.map = marks;
    return sheet;
}

PuzzleSheet sheetOf(const WorksheetPuzzle &puzzle, std::size_t number, std::size_t count)
{
    PuzzleSheet sheet = sheetOf(puzzle.volumes, fewestPoursAnswer(puzzle));
    sheet.title = puzzleTitle(number, count);
    sheet.answerTitle = puzzleAnswerTitle(number, count);
    if (sheet.answer)
        sheet.source = answerSource(puzzle.kind);
    return sheet;
}

std::vector<PuzzleSheet> sheets(const std::vector<WorksheetPuzzle> &puzzles)
{
    std::vector<PuzzleSheet> result;
    result.reserve(puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        result.push_back(sheetOf(puzzles[i], i + 1, puzzles.size()));
    return result;
}

void WorksheetModel::setText(const std::string &text)
{
    // Counts even when the text is the same as before; add() comes through here, so it counts
    // once.
    m_text = text;
    ++m_revision;
}

void WorksheetModel::add(const std::string &puzzle)
{
    // A list of only blanks, semicolons and line breaks counts as empty: adding "9 7 4 2" to " ; "
    // gives "9 7 4 2", while adding it to "8 5 3 4" gives "8 5 3 4; 9 7 4 2".
    const bool empty = !m_text || m_text->find_first_not_of(" ;\n") == std::string::npos;
    setText(empty ? puzzle : *m_text + "; " + puzzle);
}

std::string WorksheetModel::text(const std::optional<WorksheetPuzzle> &edits) const
{
    // A typed list that is empty is still returned, without falling back on the edits.
    if (m_text)
        return *m_text;
    if (!edits)
        return {};
    return puzzleListText({*edits});
}

PuzzleList WorksheetModel::list(const std::optional<WorksheetPuzzle> &edits, ListKind kind) const
{
    return readPuzzleList(text(edits), kind);
}

std::optional<PuzzleSeries>
WorksheetModel::asSeries(const std::optional<WorksheetPuzzle> &edits) const
{
    std::string error;
    PuzzleSeries series = PuzzleSeries::read(text(edits), error);
    // The error text alone tells whether the list was read.
    if (!error.empty())
        return std::nullopt;
    return series;
}

std::unique_ptr<StepSequence> WorksheetModel::answer(const DiagramVolumes &volumes, ListKind kind,
                                                     const std::optional<CanState> &chosen)
{
    std::optional<CanState> target = chosen;
    // A chosen state goes to listSteps as it is; the fewest pours are searched only without one.
    if (!target) {
        const std::optional<Solution> fewest =
            fewestPoursSolution(kind, volumes.capA, volumes.capB, volumes.capC, volumes.goal);
        if (!fewest)
            return nullptr;
        target = fewest->state;
    }
    return listSteps(kind, volumes.capA, volumes.capB, volumes.capC, *target);
}
