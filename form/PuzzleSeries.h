#pragma once
// "Rätselreihe": puzzles of rising difficulty played in "Selbst umfüllen" one after the other.
// Each solved puzzle earns stars by its pours against the least possible and the hints used; the
// series keeps the best stars of each and which puzzle is being played, in a short text that the
// window's settings, the page's local storage and a learning platform keep.

#include "DiagramVolumes.h"
#include "WorksheetTexts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PuzzleSeries
{
public:
    static constexpr int kMostStars = 3;

    // The series that comes with the program: ten puzzles, their least pours rising from 2 to 11.
    [[nodiscard]] static PuzzleSeries builtIn();
    // A series as a list of puzzles reads ("8 5 3 4; 9 7 4 2", as a worksheet's list), or
    // `error` says why not.
    [[nodiscard]] static PuzzleSeries read(std::string_view text, std::string &error);
    // A series of these puzzles, none solved yet.
    [[nodiscard]] static PuzzleSeries of(std::vector<DiagramVolumes> puzzles);
    // The list of its puzzles, as read() takes it.
    [[nodiscard]] std::string text() const;
    // The same list as a link holds it, read() takes it too: "8,5,3,4;9,7,4,2".
    [[nodiscard]] std::string linkText() const;

    [[nodiscard]] std::size_t size() const { return m_puzzles.size(); }
    [[nodiscard]] const DiagramVolumes &puzzle(std::size_t i) const { return m_puzzles[i]; }
    // The least pours that solve puzzle `i`, over all six pours; 0 for one that cannot be solved.
    [[nodiscard]] std::uint64_t leastPours(std::size_t i) const;

    // The stars for a puzzle solved in `pours` with `hints` hints where `least` pours would do:
    // three at the least, two within half as many again, else one; a hint costs a star, and a
    // solved puzzle keeps one.
    [[nodiscard]] static int starsFor(std::uint64_t pours, std::uint64_t least,
                                      std::uint64_t hints);

    // The puzzle being played; its stars, the best earned (0 while unsolved).
    [[nodiscard]] std::size_t current() const { return m_current; }
    void setCurrent(std::size_t i);
    [[nodiscard]] int stars(std::size_t i) const { return m_stars[i]; }
    // Puzzle `i` solved: keeps the better of its stars; the stars it earned this time.
    int solved(std::size_t i, std::uint64_t pours, std::uint64_t hints);
    [[nodiscard]] int totalStars() const;
    [[nodiscard]] int possibleStars() const { return kMostStars * int(size()); }
    [[nodiscard]] bool isComplete() const;
    // Back to the first puzzle with no stars.
    void startOver();

    // The progress: "3,2,0,0|2", each puzzle's stars and then the one being played. A text that
    // does not fit this series leaves the progress as it is; whether it was taken.
    [[nodiscard]] std::string progressText() const;
    bool readProgress(std::string_view text);

    // A line on the progress: "Rätsel 3 von 10 · 5 von 30 Sternen".
    [[nodiscard]] std::string progressLine() const;
    // A puzzle's stars drawn as text, "★★☆".
    [[nodiscard]] static std::string starText(int stars);

    friend bool operator==(const PuzzleSeries &, const PuzzleSeries &) = default;

private:
    // The puzzles' volumes, `within` between a puzzle's four and `between` between puzzles.
    [[nodiscard]] std::string listText(std::string_view between, char within) const;

    std::vector<DiagramVolumes> m_puzzles;
    std::vector<int> m_stars;
    std::size_t m_current = 0;
};
