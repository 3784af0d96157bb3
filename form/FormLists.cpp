/*
 * Keeps two lists in step: entry 0 of m_choice belongs to the solutions, entry 1 to the steps.
 * make() replaces the solutions and empties the steps, chooseSolution() turns a row's target into
 * a step sequence, and showPlayed() fills the same step list from a game. Each replacement of the
 * steps goes through showSteps(), which raises the counters and drops the old mark. Keys run from
 * listKey() through choose() to the method of the list concerned.
 */
#include "FormLists.h"

#include "GameTexts.h"

#include <algorithm>
#include <cassert>

// --- making the lists ---------------------------------------------------------------------------

void FormLists::make(const DiagramVolumes &volumes)
{
    // Kind and volumes are captured by value, so the function depends neither on this object nor
    // on the caller's volumes when it runs.
    m_solutions.set([kind = m_kind, v = volumes] {
        return solutionList(kind, v.capA, v.capB, v.capC, v.goal);
    });
    m_listVolumes = volumes;
    ++m_listRevision;
    m_choice[0] = {};
    // Raises m_revision as well, which is why make() does not count that itself.
    clearSteps();
}

void FormLists::switchKind(ListKind kind, const DiagramVolumes &volumes)
{
    // Read before make(), which replaces the list and resets the choice.
    const std::optional<CanState> chosen = chosenTarget();
    m_kind = kind;
    make(volumes);
    // The state is looked up, not the old row number, since the new list may hold it on another
    // row; if it is missing, the choice stays empty as make() left it.
    if (const std::optional<std::uint64_t> row = chosen ? m_solutions.rowOf(*chosen) : std::nullopt)
        chooseSolution(std::int64_t(*row));
}

void FormLists::chooseSolution(std::int64_t row)
{
    // A row past the end changes nothing, not even the old choice. The comparison is signed so
    // that -1 gets through and clears the choice.
    if (row >= std::int64_t(m_solutions.rows()))
        return;
    ++m_revision;
    Choice &chosen = m_choice[0];
    chosen.selected = row < 0 ? -1 : row;
    if (row < 0)
        return; // no line: the step list keeps its lines
    // Set only for a real row: after a choice is cleared, the caret stays and the keys go on from
    // there.
    chosen.caret = row;
    // A line that names no target leaves the step list with its lines.
    if (const std::optional<CanState> target = m_solutions.target(std::uint64_t(row))) {
        // The steps must fit the volumes the list was made for, which during a game can differ
        // from those in the edits.
        const DiagramVolumes &v = m_listVolumes;
        if (std::unique_ptr<StepSequence> steps =
                listSteps(m_kind, v.capA, v.capB, v.capC, *target))
            showSteps(std::move(steps), false);
    }
}

void FormLists::showPlayed(std::vector<CanState> played, std::vector<Pour> pours)
{
    // Two pours join three states: the start and one state after each pour.
    assert(played.empty() || pours.size() + 1 == played.size());
    showSteps(std::make_shared<ListedSteps>(std::move(played)), true);
    // Must follow showSteps(), which clears the pours of the steps shown before.
    m_playedPours = std::move(pours);
}

void FormLists::showSteps(std::shared_ptr<const StepSequence> steps, bool played)
{
    ++m_revision;
    ++m_stepsRevision;
    m_steps = std::move(steps);
    m_played = played;
    m_playedPours.clear();
    m_choice[1] = {};
}

void FormLists::clearSteps()
{
    showSteps(nullptr, false);
}

// --- the solution list --------------------------------------------------------------------------

std::vector<std::string> FormLists::solutionLines(std::uint64_t first, std::uint64_t count) const
{
    return m_solutions.lines(first, count);
}

std::optional<CanState> FormLists::chosenTarget() const
{
    return selectedSolution() >= 0 ? m_solutions.target(std::uint64_t(selectedSolution()))
                                   : std::nullopt;
}

// --- the step list ------------------------------------------------------------------------------

std::uint64_t FormLists::stepCount() const
{
    return m_steps ? std::min(m_steps->size(), kMostLines) : 0;
}

std::vector<std::string> FormLists::stepLines(std::uint64_t first, std::uint64_t count) const
{
    std::vector<std::string> lines;
    const std::uint64_t rows = stepCount();
    // Subtracting avoids first + count, which could wrap around for a huge count; a first row past
    // the end gives no lines.
    for (std::uint64_t row = first; row < rows && row - first < count; ++row) {
        std::string line = stepLine(m_steps->state(row));
        // Two blanks after C, not a column of its own: the list has no room for one.
        if (m_played && row > 0)
            line += "  " + playedPourText(row, m_playedPours[row - 1]);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string FormLists::widestStepLine(const DiagramVolumes &cans) const
{
    if (!m_steps || m_steps->size() == 0)
        return {};
    const CanState start = m_steps->state(0);
    // Added in 64 bits, then narrowed. With 8 in all and cans of 8, 5 and 3 the line reads 8, 5,
    // 3: more water than there is, because each column is measured on its own.
    const std::int32_t water = std::int32_t(std::int64_t(start.A) + start.B + start.C);
    return stepLine(
        {std::min(cans.capA, water), std::min(cans.capB, water), std::min(cans.capC, water)});
}

void FormLists::markStep(std::int64_t row)
{
    // Unlike chooseSolution(), a row outside the list counts as no mark.
    const std::int64_t marked = row >= 0 && std::uint64_t(row) < stepCount() ? row : -1;
    Choice &step = m_choice[1];
    if (marked == step.selected && (marked < 0 || marked == step.caret))
        return;
    ++m_revision;
    step.selected = marked;
    if (marked >= 0)
        step.caret = marked;
}

// --- both lists ---------------------------------------------------------------------------------

std::string FormLists::copyText(List list) const
{
    const bool solutions = list == List::Solutions;
    const auto lines = [&](std::uint64_t first, std::uint64_t count) {
        return solutions ? solutionLines(first, count) : stepLines(first, count);
    };
    const std::int64_t chosen = choice(list).selected;
    if (chosen >= 0)
        return lines(std::uint64_t(chosen), 1).front();
    std::string text;
    for (const std::string &line : lines(0, std::min(rowsOf(list), kMostCopiedLines))) {
        text += line;
        text += '\n';
    }
    return text;
}

std::uint64_t FormLists::rowsOf(List list) const
{
    // Zero rows make listFocus() and listKey() return early for the hidden solution list, while
    // its choice stays stored for later.
    return list == List::Solutions ? (m_played ? 0 : m_solutions.rows()) : stepCount();
}

void FormLists::choose(List list, std::int64_t row)
{
    if (list == List::Solutions) {
        // Choosing the same row again would rebuild its steps and so lose the marked step.
        if (row != selectedSolution())
            chooseSolution(row);
    } else {
        markStep(row);
    }
}

void FormLists::listFocus(List list, bool byPointer)
{
    Choice &focused = m_choice[std::size_t(list)];
    if (byPointer || focused.caret >= 0 || rowsOf(list) == 0)
        return;
    ++m_revision;
    // Only the caret moves; nothing is chosen, so focus alone never fills the step list.
    focused.caret = focused.selected >= 0 ? focused.selected : 0;
}

void FormLists::listKey(List list, ListKey key, int visibleRows)
{
    const std::uint64_t rows = rowsOf(list);
    if (rows == 0)
        return;
    const std::int64_t from = choice(list).caret;
    // With 10 visible lines a page is 9, so one line stays in view; with one line or none it is
    // still 1.
    const std::int64_t page = std::max(1, visibleRows - 1);
    std::int64_t to = from;
    switch (key) {
    case ListKey::Up:
        to = from - 1;
        break;
    case ListKey::Down:
        to = from + 1;
        break;
    case ListKey::PageUp:
        to = from - page;
        break;
    case ListKey::PageDown:
        to = from + page;
        break;
    case ListKey::Home:
        to = 0;
        break;
    case ListKey::End:
        to = std::int64_t(rows) - 1;
        break;
    }
    // From a caret of -1, Down gives 0, PageDown with a page of 9 gives 8, and Up gives -2, which
    // is raised to 0.
    to = std::clamp<std::int64_t>(to, 0, std::int64_t(rows) - 1);
    // A key that leaves the caret where it is chooses that line too.
    choose(list, to);
    Choice &moved = m_choice[std::size_t(list)];
    if (moved.caret != to) {
        ++m_revision;
        moved.caret = to;
    }
}
