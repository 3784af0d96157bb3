/*
 * Holds a list of puzzles, the best stars earned on each and the index of the one being played,
 * and turns both the list and the progress into text and back. read() and builtIn() go through
 * of(), which gives every puzzle its entry in m_stars, so one index serves both vectors. solved()
 * rates a game against the least pours, which are searched for at that moment, and keeps the
 * better result. Methods that take an index expect it below size(), except setCurrent(), which
 * ignores one that is not.
 */
#include "PuzzleSeries.h"

#include "ListKind.h"

#include <algorithm>
#include <charconv>
#include <numeric>

PuzzleSeries PuzzleSeries::builtIn()
{
    std::string error;
    // Chosen with the finder's shortest ways up to 12: for each count of pours from 2 to 11 a
    // puzzle with cans of three litres or more, the classic 8, 5, 3 and 4 at six.
    return read("5 3 2 1; 5 3 2 4; 7 3 4 2; 7 3 4 5; 8 5 3 4; 8 4 5 6; 10 3 7 5; 11 3 8 4; "
                "12 5 7 6; 12 6 7 9",
                error);
}

PuzzleSeries PuzzleSeries::read(std::string_view text, std::string &error)
{
    // The puzzles the list returns become the series whether or not an error is set, so callers
    // look at `error` before using the result.
    const PuzzleList list = readPuzzleList(text, ListKind::ShortestWays, "Eine Rätselreihe");
    error = list.error;
    std::vector<DiagramVolumes> puzzles;
    for (const WorksheetPuzzle &p : list.puzzles)
        puzzles.push_back(p.volumes);
    return of(std::move(puzzles));
}

PuzzleSeries PuzzleSeries::of(std::vector<DiagramVolumes> puzzles)
{
    PuzzleSeries series;
    series.m_puzzles = std::move(puzzles);
    series.m_stars.assign(series.m_puzzles.size(), 0);
    return series;
}

std::string PuzzleSeries::listText(std::string_view between, char within) const
{
    std::string text;
    // Only the four numbers are written, in the order capA, capB, capC, goal; other settings of
    // the volumes do not survive the text.
    for (const DiagramVolumes &v : m_puzzles) {
        if (!text.empty())
            text += between;
        text += std::to_string(v.capA) + within + std::to_string(v.capB) + within +
                std::to_string(v.capC) + within + std::to_string(v.goal);
    }
    return text;
}

std::string PuzzleSeries::text() const
{
    return listText("; ", ' ');
}

std::string PuzzleSeries::linkText() const
{
    return listText(";", ',');
}

std::uint64_t PuzzleSeries::leastPours(std::size_t i) const
{
    // Each call runs the search again, as nothing is stored. It covers the shortest ways, whatever
    // list the puzzle came from.
    const DiagramVolumes &v = m_puzzles[i];
    const std::optional<Solution> fewest =
        fewestPoursSolution(ListKind::ShortestWays, v.capA, v.capB, v.capC, v.goal);
    return fewest ? fewest->pours : 0;
}

int PuzzleSeries::starsFor(std::uint64_t pours, std::uint64_t least, std::uint64_t hints)
{
    // The half is rounded up: with a least of 7, up to 7 + 4 = 11 pours earn two stars and 12 earn
    // one.
    int stars = pours <= least ? 3 : pours <= least + (least + 1) / 2 ? 2 : 1;
    // Limited to 2 before the conversion, so a huge count of hints cannot overflow the int. Two
    // hints already bring three stars down to the minimum of one.
    stars -= int(std::min<std::uint64_t>(hints, 2));
    return std::max(stars, 1);
}

void PuzzleSeries::setCurrent(std::size_t i)
{
    if (i < size())
        m_current = i;
}

int PuzzleSeries::solved(std::size_t i, std::uint64_t pours, std::uint64_t hints)
{
    const int earned = starsFor(pours, leastPours(i), hints);
    // The stored stars never drop: a puzzle that holds 3 and is solved again for 2 keeps 3, while
    // the caller gets 2.
    m_stars[i] = std::max(m_stars[i], earned);
    return earned;
}

int PuzzleSeries::totalStars() const
{
    return std::accumulate(m_stars.begin(), m_stars.end(), 0);
}

bool PuzzleSeries::isComplete() const
{
    // all_of() is true for an empty range, so a series without puzzles has to be ruled out first.
    return !m_stars.empty() &&
           std::all_of(m_stars.begin(), m_stars.end(), [](int s) { return s > 0; });
}

void PuzzleSeries::startOver()
{
    std::fill(m_stars.begin(), m_stars.end(), 0);
    m_current = 0;
}

std::string PuzzleSeries::progressText() const
{
    std::string text;
    for (std::size_t i = 0; i < m_stars.size(); ++i)
        text += (i > 0 ? "," : "") + std::to_string(m_stars[i]);
    return text + '|' + std::to_string(m_current);
}

bool PuzzleSeries::readProgress(std::string_view text)
{
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos)
        return false;
    std::vector<int> stars;
    std::string_view list = text.substr(0, bar);
    while (!list.empty()) {
        // The last number has no comma after it; its end is then the end of the list.
        const std::size_t comma = std::min(list.find(','), list.size());
        int value = -1;
        const auto [end, failed] = std::from_chars(list.data(), list.data() + comma, value);
        // Comparing `end` refuses a number with anything behind it, such as "2x"; an empty entry
        // already fails in from_chars().
        if (failed != std::errc() || end != list.data() + comma || value < 0 || value > kMostStars)
            return false;
        stars.push_back(value);
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    std::size_t current = 0;
    const std::string_view rest = text.substr(bar + 1);
    const auto [end, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), current);
    // There must be one value per puzzle and a current index inside the series, so an empty series
    // takes no progress at all. The members are assigned only after this last check, which leaves
    // them untouched on failure.
    if (failed != std::errc() || end != rest.data() + rest.size() || stars.size() != size() ||
        current >= size())
        return false;
    m_stars = std::move(stars);
    m_current = current;
    return true;
}

std::string PuzzleSeries::starText(int stars)
{
    std::string text;
    for (int i = 0; i < kMostStars; ++i)
        text += i < stars ? "★" : "☆";
    return text;
}

std::string PuzzleSeries::progressLine() const
{
    if (m_puzzles.empty())
        return {};
    return "Rätsel " + std::to_string(m_current + 1) + " von " + std::to_string(size()) + " · " +
           std::to_string(totalStars()) + " von " + std::to_string(possibleStars()) + " Sternen";
}
