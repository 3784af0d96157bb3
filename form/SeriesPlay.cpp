/*
 * Follows a puzzle series alongside the game that plays it. start() takes the series, go() picks a
 * puzzle and hands out its volumes, newGame() clears the stars just earned or ends the series when
 * the volumes are foreign to it, and noteGame() has a solved game rated. Looks at the answers are
 * remembered until the puzzle changes and count as hints in that rating. Methods that change what
 * is shown raise m_revision, so a caller can compare numbers instead of contents.
 */
#include "SeriesPlay.h"

#include "DistanceTexts.h"
#include "FormLink.h"
#include "WorksheetTexts.h"

#include <algorithm>
#include <utility>

bool SeriesPlay::start(PuzzleSeries series)
{
    if (m_graded)
        return false;
    ++m_revision;
    m_series = std::move(series);
    m_ended.clear();
    m_sawLists = m_sawMap = false;
    // Tested after the move because an empty series also ends the one played before. A held series
    // therefore has at least one puzzle, which nextIndex() and the calls to puzzle(current())
    // depend on.
    if (m_series->size() == 0) {
        m_series.reset();
        return false;
    }
    return true;
}

void SeriesPlay::end()
{
    if (m_graded)
        return;
    ++m_revision;
    m_series.reset();
    m_earned = 0;
}

std::optional<DiagramVolumes> SeriesPlay::go(std::size_t i)
{
    if (!m_series || i >= m_series->size())
        return std::nullopt;
    ++m_revision;
    // Going to the current puzzle again keeps the answers marked as seen, so a restart does not
    // win back their stars.
    if (i != m_series->current())
        m_sawLists = m_sawMap = false;
    m_series->setCurrent(i);
    return m_series->puzzle(i);
}

std::size_t SeriesPlay::nextIndex() const
{
    // size() - 1 cannot wrap around, as start() keeps no empty series.
    return m_series ? std::min(m_series->current() + 1, m_series->size() - 1) : 0;
}

bool SeriesPlay::startOver()
{
    if (!m_series)
        return false;
    ++m_revision;
    m_series->startOver();
    m_sawLists = m_sawMap = false;
    return true;
}

bool SeriesPlay::restore(const std::string &progress)
{
    // Graded, the progress is the one the series was opened with.
    if (!m_series || m_graded || !m_series->readProgress(progress))
        return false;
    ++m_revision;
    return true;
}

void SeriesPlay::newGame(const DiagramVolumes &volumes, bool arriving)
{
    ++m_revision;
    m_earned = 0;
    // While arriving, the volumes may still differ from the puzzle's without ending the series.
    if (m_series && !arriving && !(volumes == m_series->puzzle(m_series->current()))) {
        // The line is put together before the reset, since it needs the puzzle's number and the
        // size of the series.
        m_ended = "Rätselreihe beendet: Diese Volumen gehören nicht zu " +
                  puzzleTitle(m_series->current() + 1, m_series->size()) + ".\n";
        m_series.reset();
    }
}

void SeriesPlay::noteGame(const PouringGame *game, const DiagramVolumes &volumes)
{
    // A solved game counts only if it was played with the current puzzle's volumes. Calling this
    // again for the same solved game rates it again, which cannot lower the stored stars.
    if (m_series && game && game->isSolved() && volumes == m_series->puzzle(m_series->current())) {
        ++m_revision;
        // Each kind of answer seen adds one hint: the least pours with one hint used and the lists
        // seen come to 3 - 2 = 1 star.
        m_earned = m_series->solved(m_series->current(), game->pours(),
                                    game->hintsUsed() + std::uint64_t(peeks()));
    }
}

void SeriesPlay::sawLists()
{
    // Only the first look on a puzzle changes anything; later ones leave the revision alone, so
    // nothing is redrawn for them.
    if (m_series && !m_sawLists) {
        ++m_revision;
        m_sawLists = true;
    }
}

void SeriesPlay::sawMap()
{
    if (m_series && !m_sawMap) {
        ++m_revision;
        m_sawMap = true;
    }
}

std::string SeriesPlay::statusLines() const
{
    if (!m_series)
        return {};
    std::string text = "Rätselreihe: " + m_series->progressLine() + "\n";
    // Here `seen` is 1 or 2: with both flags set the two are named together, otherwise the one
    // that is set.
    if (const int seen = peeks(); seen > 0)
        text += std::string(m_sawLists && m_sawMap ? "Lösungen und Entfernungen"
                            : m_sawLists           ? "Lösungen"
                                                   : "Entfernungen") +
                " angesehen: " + (seen == 1 ? "ein Stern" : "zwei Sterne") + " weniger, wie mit " +
                (seen == 1 ? "einem Tipp" : "Tipps") + ".\n";
    if (m_earned > 0)
        text += "Gelöst: " + PuzzleSeries::starText(m_earned) +
                (m_series->isComplete() ? " – die ganze Reihe ist gelöst!\n"
                                        : " – weiter mit „Nächstes Rätsel“.\n");
    return text;
}

void SeriesPlay::forgetEnded()
{
    if (!m_ended.empty()) {
        ++m_revision;
        m_ended.clear();
    }
}

std::string SeriesPlay::link() const
{
    return m_series ? std::string(kSeriesLinkPrefix) + m_series->linkText() : std::string();
}

std::string SeriesPlay::startOverQuestion() const
{
    if (!m_series || m_series->totalStars() == 0)
        return {};
    const int stars = m_series->totalStars();
    return "Die Reihe neu beginnen? " +
           (stars == 1 ? std::string("Der eine Stern geht")
                       : "Alle " + std::to_string(stars) + " Sterne gehen") +
           " verloren.";
}

// Once this is on, start(), end() and restore() refuse to act, so the series and its progress have
// to be in place before.
void SeriesPlay::setGraded(bool on)
{
    if (on == m_graded)
        return;
    ++m_revision;
    m_graded = on;
}

PuzzleSeries SeriesPlay::package(DiagramVolumes editsPuzzle) const
{
    if (m_series) {
        // A copy is reset, so the series being played keeps its stars and its place.
        PuzzleSeries series = *m_series;
        series.startOver();
        return series;
    }
    // As a series reads its puzzles: the numbers, the goal's lines drawn.
    editsPuzzle.goalLines = true;
    return PuzzleSeries::of({editsPuzzle});
}

std::string SeriesPlay::packageProblem(const VolumeTexts &texts,
                                       const DiagramVolumes &volumes) const
{
    // package() takes the series and not the edits then, so their state does not matter.
    if (m_series)
        return {};
    // Texts that do not read are reported first; the volumes are judged only when the texts could
    // be read.
    std::string problem = unreadableVolume(texts).value_or(std::string());
    if (problem.empty())
        problem = puzzleProblem(volumes);
    return problem.empty() ? problem : "Kein Lernpaket: " + problem;
}
