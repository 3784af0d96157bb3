#pragma once
// A puzzle or a series packed for a school's learning platform (Moodle, ILIAS, mebis take SCORM
// 1.2 packages): the package's manifest, title and file name, and what the page in it tells the
// platform while a pupil plays.

#include "PuzzleSeries.h"

#include <string>
#include <string_view>

struct LearningPackage
{
    std::string title;    // "Kannenspiel: Rätselreihe mit 10 Rätseln"
    std::string fileName; // "kannenspiel-reihe-10-raetsel.zip", "kannenspiel-8-5-3-4.zip"
    std::string link;     // the fragment the packed page opens: "reihe:8,5,3,4;9,7,4,2"
    std::string manifest; // imsmanifest.xml: one item, the page as its one file
};

// The page inside the package, the file the manifest names.
inline constexpr std::string_view kPackagePage = "index.html";

// The package of `series` from its first puzzle, with no stars; one puzzle is a series of one.
[[nodiscard]] LearningPackage learningPackage(const PuzzleSeries &series);

// What the platform hears of a series being played.
struct PlatformReport
{
    // "passed" with every puzzle solved, "completed" with the last one solved and some before it
    // left open, else "incomplete".
    std::string lessonStatus;
    // The stars earned of those possible, in percent (the platforms grade 0 to 100).
    int score = 0;
    // The progress (PuzzleSeries::progressText), for the next visit.
    std::string suspendData;
    // "suspend" while a puzzle is open, so that the platform offers to go on; else empty.
    std::string exit;
};

// The report on `series`. A status and a score the platform already holds (as its API gives
// them, empty for none) are never lowered: starting the series over keeps the result sent.
[[nodiscard]] PlatformReport platformReport(const PuzzleSeries &series,
                                            std::string_view statusBefore,
                                            std::string_view scoreBefore);

// A session's length as the platform takes it: "HH:MM:SS.SS", the hours up to 9999.
[[nodiscard]] std::string platformTimespan(double seconds);

// Said once on the page when the platform answers with an error; the game goes on.
inline constexpr std::string_view kPlatformNotSent =
    "Das Ergebnis wurde nicht an die Lernplattform gesendet. Die Rätsel lassen sich weiter lösen.";
