#pragma once
// "Rätselreihe" in play: the series being played, the stars its current puzzle earned, the answer
// views that cost that puzzle stars, why a series ended while the game went on, and whether a
// learning package's page plays it graded; the series' lines in the task text, its link and the
// package of what is played. It knows the game only as the round it is handed and the edits only
// as their texts and volumes: the form decides when each of its changes happens.

#include "DiagramVolumes.h"
#include "PouringGame.h"
#include "PuzzleSeries.h"
#include "VolumeCheck.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class SeriesPlay
{
public:
    // Plays `series` from its current puzzle, none of its answers seen yet; whether it is played.
    // Graded nothing changes, and a series without puzzles ends the one played.
    bool start(PuzzleSeries series);
    // No series any more; graded the series stays.
    void end();
    [[nodiscard]] const PuzzleSeries *series() const { return m_series ? &*m_series : nullptr; }
    // To puzzle `i`: the volumes the edits then hold, none without a series or for an `i` past
    // its end. Another puzzle than the current one starts with no answers seen.
    [[nodiscard]] std::optional<DiagramVolumes> go(std::size_t i);
    // The puzzle after the current one; the last one stays the last.
    [[nodiscard]] std::size_t nextIndex() const;
    // Back to the first puzzle with no stars and no answers seen; false without a series.
    bool startOver();
    // The progress kept from an earlier round (PuzzleSeries::progressText); false, and nothing
    // changed, for one that does not fit, without a series, and once the series is graded.
    bool restore(const std::string &progress);

    // A new game of `volumes` was started: nothing earned yet. Volumes other than the current
    // puzzle's end the series (no stars for them) and endedLine() says why, unless the game is
    // on its way to that puzzle (`arriving`, as go() leads there).
    void newGame(const DiagramVolumes &volumes, bool arriving);
    // The game of `volumes` as it stands now (null for none): solved on the series' puzzle, it
    // earns its stars, and the series keeps the best of them.
    void noteGame(const PouringGame *game, const DiagramVolumes &volumes);
    // The stars the current puzzle earned when it was solved last, 0 until then.
    [[nodiscard]] int earned() const { return m_earned; }

    // The answers were seen on the current puzzle: the lists outside the game, the map during it.
    // Each kind costs a star as a hint does, once per puzzle; nothing while no series is played.
    void sawLists();
    void sawMap();
    [[nodiscard]] int peeks() const { return int(m_sawLists) + int(m_sawMap); }

    // The task text's lines while the series is played: its progress, the answers seen and the
    // stars just earned, each ending in a newline.
    [[nodiscard]] std::string statusLines() const;
    // Why the series ended while the game went on ("Rätselreihe beendet: …\n"); empty otherwise.
    [[nodiscard]] const std::string &endedLine() const { return m_ended; }
    void forgetEnded();
    // The series as a link's fragment ("reihe:8,5,3,4;9,7,4,2"); empty without one.
    [[nodiscard]] std::string link() const;

    // Whether "Nächstes Rätsel" is offered: beside the game's commands, while a series runs.
    [[nodiscard]] bool offersNext() const { return m_series.has_value(); }
    // The question to ask before startOver(), in a box of kStartOverTitle whose button
    // kStartOverYes starts over; empty when no star would be lost.
    [[nodiscard]] std::string startOverQuestion() const;
    static constexpr std::string_view kStartOverTitle = "Reihe neu beginnen";
    static constexpr std::string_view kStartOverYes = "Neu beginnen";

    // A learning package's page plays its series graded: the series is the one it was opened
    // with, at the progress it was opened with.
    void setGraded(bool on);
    [[nodiscard]] bool isGraded() const { return m_graded; }

    // What a learning package holds: the series being played, from its start, else `editsPuzzle`
    // as a series of one.
    [[nodiscard]] PuzzleSeries package(DiagramVolumes editsPuzzle) const;
    // Why no learning package is made of the edits' puzzle (their `texts`, read as `volumes`), one
    // line: a volume does not read, or the puzzle cannot be played; empty while a series is played
    // or the puzzle is one to play.
    [[nodiscard]] std::string packageProblem(const VolumeTexts &texts,
                                             const DiagramVolumes &volumes) const;

    // Counts every change of what the series shows.
    [[nodiscard]] std::uint64_t revision() const { return m_revision; }

private:
    std::optional<PuzzleSeries> m_series;
    int m_earned = 0;
    bool m_sawLists = false;
    bool m_sawMap = false;
    bool m_graded = false;
    std::string m_ended;
    std::uint64_t m_revision = 0;
};
