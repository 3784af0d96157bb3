/*
 * Packs a puzzle series as a SCORM 1.2 learning package and works out what its page reports while
 * a pupil plays. The series' link text is the root of the package: it becomes the link, and a hash
 * of that link names the manifest. The report combines the series' stars with the status and score
 * the platform already holds, so neither falls. Nothing here keeps state or talks to the platform;
 * each result follows from the arguments alone.
 */
#include "LearningPackage.h"

#include "FormLink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// A name for the package that stays the same for the same puzzles, so that a package made again
// replaces its earlier upload where a platform compares them.
std::string packageIdentifier(std::string_view link)
{
    // Changing either constant or the prefix below renames every package, so a new upload would no
    // longer match its earlier one.
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : link) {
        // The cast keeps a char above 127 from being sign-extended and flipping the upper 24 bits
        // too.
        hash ^= std::uint8_t(c);
        hash *= 16777619u;
    }
    std::string name = "kannenspiel-";
    // Highest four bits first, leading zeros kept, so the name ends in exactly eight digits: 0x2a
    // gives "0000002a".
    for (int shift = 28; shift >= 0; shift -= 4)
        name += "0123456789abcdef"[(hash >> shift) & 0xf];
    return name;
}

// Both arguments go into the XML unescaped, so they must hold no markup characters;
// learningPackage() builds them from fixed words and numbers. The item finds its page through
// "seite", which must match the resource's identifier.
std::string manifestOf(const std::string &identifier, const std::string &title)
{
    const std::string page(kPackagePage);
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier=")" +
           identifier + R"(" version="1.0"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="kannenspiel">
    <organization identifier="kannenspiel">
      <title>)" +
           title + R"(</title>
      <item identifier="raetsel" identifierref="seite" isvisible="true">
        <title>)" +
           title + R"(</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="seite" type="webcontent" adlcp:scormtype="sco" href=")" +
           page + R"(">
      <file href=")" +
           page + R"("/>
    </resource>
  </resources>
</manifest>
)";
}

// A decimal as a platform gives a score, "66.67"; nothing for anything else.
std::optional<double> readDecimal(std::string_view text)
{
    double value = 0;
    double scale = 1;
    bool digits = false;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            // For "66.67": 6, 66, then 66 + 0.6 and + 0.07, the scale shrinking tenfold with each
            // decimal place.
            if (point)
                value += (scale /= 10) * (c - '0');
            else
                value = value * 10 + (c - '0');
        } else {
            // A sign, a space, a comma or a second point ends up here.
            return std::nullopt;
        }
    }
    // Without a digit, as in "" or ".", there is no score, which differs from a score of 0.
    return digits ? std::optional<double>(value) : std::nullopt;
}

// The lesson statuses by rank, lowest first; what a platform holds that is not here ranks lowest.
int statusRank(std::string_view status)
{
    constexpr std::string_view kRanked[] = {"incomplete", "completed", "passed"};
    const auto at = std::find(std::begin(kRanked), std::end(kRanked), status);
    return at == std::end(kRanked) ? -1 : int(at - std::begin(kRanked));
}

} // namespace

LearningPackage learningPackage(const PuzzleSeries &series)
{
    LearningPackage package;
    package.link = std::string(kSeriesLinkPrefix) + series.linkText();
    if (series.size() == 1) {
        const DiagramVolumes &v = series.puzzle(0);
        const auto n = [](std::int32_t volume) { return std::to_string(volume); };
        package.title = "Kannenspiel: Kannen " + n(v.capA) + ", " + n(v.capB) + " und " +
                        n(v.capC) + ", Ziel " + n(v.goal);
        package.fileName = "kannenspiel-" + n(v.capA) + '-' + n(v.capB) + '-' + n(v.capC) + '-' +
                           n(v.goal) + ".zip";
    } else {
        const std::string count = std::to_string(series.size());
        package.title = "Kannenspiel: Rätselreihe mit " + count + " Rätseln";
        package.fileName = "kannenspiel-reihe-" + count + "-raetsel.zip";
    }
    package.manifest = manifestOf(packageIdentifier(package.link), package.title);
    return package;
}

PlatformReport platformReport(const PuzzleSeries &series, std::string_view statusBefore,
                              std::string_view scoreBefore)
{
    PlatformReport report;
    // The size is tested first because an empty series has no last puzzle to ask for.
    const bool lastSolved = series.size() > 0 && series.stars(series.size() - 1) > 0;
    report.lessonStatus = series.isComplete() ? "passed" : lastSolved ? "completed" : "incomplete";
    // An empty or unknown status ranks -1 and so never displaces the new one.
    if (statusRank(statusBefore) > statusRank(report.lessonStatus))
        report.lessonStatus = statusBefore;

    const int possible = series.possibleStars();
    report.score = possible > 0 ? int(std::lround(100.0 * series.totalStars() / possible)) : 0;
    const std::optional<double> before = readDecimal(scoreBefore);
    // Rounded up so that the whole number is not below the one held: 66.67 against a new 50 is
    // sent as 67.
    if (before && *before > report.score)
        report.score = int(std::min(100.0, std::ceil(*before)));

    report.suspendData = series.progressText();
    // Goes by the series as it stands, not by the status kept above: a passed series started over
    // reports "passed" and still "suspend".
    report.exit = series.isComplete() ? "" : "suspend";
    return report;
}

std::string platformTimespan(double seconds)
{
    // Counted in whole hundredths so that rounding carries into seconds and minutes: 59.999
    // becomes 6000, "00:01:00.00". Negative, infinite and NaN lengths give zero.
    const long long hundredths = std::clamp(
        std::llround(std::isfinite(seconds) ? seconds * 100 : 0), 0LL, 9999LL * 360000 + 359999);
    const auto twoDigits = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(hundredths / 360000) + ':' + twoDigits(hundredths / 6000 % 60) + ':' +
           twoDigits(hundredths / 100 % 60) + '.' + twoDigits(hundredths % 100);
}
