// The guide as built in from its HTML file, and the filling in of a face's words.

#include "GuideText.h"
#include "CaseNames.h"
#include "ProgramTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::PrintTo;

// One row: `html` is filled with the words set in FillsTheMarks and must come out as `filled`.
// `name` becomes part of the test's name, so it must be unique and made of letters and digits
// only, as GoogleTest demands.
struct FillCase
{
    const char *name;
    const char *html;
    bool touch;
    const char *filled;
};

class FillGuideTest : public testing::TestWithParam<FillCase>
{
};

TEST_P(FillGuideTest, FillsTheMarks)
{
    const FillCase &c = GetParam();
    // `restartKey` must stay unset here, since the row EmptyWordLeavesNothing expects its mark to
    // vanish without a trace.
    CommandWords words;
    words.volumesPlace = "oben rechts";
    words.undoKey = "Strg+Z";
    words.redoKey = "Strg+Umschalt+Z";
    // Already HTML: the row WordAtTheStartAndEnd expects "&amp;" unchanged, so escaping the words
    // while filling would give "&amp;amp;" and fail.
    words.package = "Mit „Lernpaket speichern“ &amp; Co.";
    words.touch = c.touch;
    EXPECT_EQ(fillGuide(c.html, words), c.filled);
}

// Marks that cannot be resolved are expected back unchanged: an unknown name, an open brace, a
// touch span without its end, a span without data-touch. For a complete touch span the tags go and
// either the attribute's word or the inner text stays. TouchMarksTwiceInALine makes sure each span
// ends at its own closing tag: running on to the last one would swallow the ", " between the two
// words.
const FillCase kFillCases[] = {
    {"WordsPutInAsTheyAre", "<p>Die Volumen stehen {volumesPlace}.</p>", false,
     "<p>Die Volumen stehen oben rechts.</p>"},
    {"TwoWordsSideBySide", "<b>{undoKey} / {redoKey}</b>", false,
     "<b>Strg+Z / Strg+Umschalt+Z</b>"},
    {"WordAtTheStartAndEnd", "{package}", false, "Mit „Lernpaket speichern“ &amp; Co."},
    {"EmptyWordLeavesNothing", "(<b>{restartKey}</b>)", false, "(<b></b>)"},
    {"UnknownNameStays", "<p>{volumenOrt}</p>", false, "<p>{volumenOrt}</p>"},
    {"UnclosedBraceStays", "<p>{volumesPlace</p>", false, "<p>{volumesPlace</p>"},
    {"MouseWord", "<span data-touch=\"Tippe\">Klicke</span> einen an.", false, "Klicke einen an."},
    {"FingerWord", "<span data-touch=\"Tippe\">Klicke</span> einen an.", true, "Tippe einen an."},
    {"TouchMarksTwiceInALine",
     "<span data-touch=\"Tippe\">Klicke</span>, <span data-touch=\"tippst\">klickst</span>", true,
     "Tippe, tippst"},
    {"UnclosedTouchMarkStays", "<span data-touch=\"Tippe\">Klicke", true,
     "<span data-touch=\"Tippe\">Klicke"},
    {"OtherSpansStay", "<span class=\"key\">H</span>", true, "<span class=\"key\">H</span>"},
};

INSTANTIATE_TEST_SUITE_P(Marks, FillGuideTest, testing::ValuesIn(kFillCases),
                         testsupport::caseName);

// Every word a face gives, so that a mark the file misspells is seen as left over.
CommandWords everyWord(bool touch)
{
    // No value is empty or holds anything the test below searches for, so whatever it finds comes
    // from the guide itself. Designated initializers must follow the order in which CommandWords
    // declares its members; a new word belongs here too.
    return {.shortestWays = "W1",
            .shortestWaysHint = "W2",
            .distancesHint = "W3",
            .selfPour = "W4",
            .selfPourKey = "W5",
            .undoKey = "W6",
            .redoKey = "W7",
            .restartKey = "W8",
            .surface = "W9",
            .volumesPlace = "W10",
            .finder = "W11",
            .puzzleList = "W12",
            .playList = "W13",
            .series = "W14",
            .seriesNextKey = "W15",
            .package = "W16",
            .touch = touch};
}

// The parameter is the `touch` flag, so each test runs once for either way of pointing.
class BuiltGuideTest : public testing::TestWithParam<bool>
{
};

// The file's opening comment is left out, its lines are joined, and each mark is filled in.
TEST_P(BuiltGuideTest, HasNoMarkCommentOrLineBreakLeft)
{
    const std::string guide = guideHtml(everyWord(GetParam()));
    EXPECT_TRUE(guide.starts_with("<h2>")) << guide.substr(0, 80);
    EXPECT_TRUE(guide.ends_with("</p>")) << guide.substr(guide.size() - 80);
    // Two blanks would betray indentation kept when lines were joined, and "> <" a blank left
    // between two tags.
    for (const std::string_view left : {"{", "}", "data-touch", "<!--", "\n", "\r", "  ", "> <"})
        EXPECT_EQ(guide.find(left), std::string::npos) << "\"" << left << "\" in " << guide;
}

TEST_P(BuiltGuideTest, SpeaksOfClickingOrTapping)
{
    const bool touch = GetParam();
    const std::string guide = guideHtml(everyWord(touch));
    // Comparing the search result with the flag checks both directions in one line: with `touch`
    // true the phrase must be there, with false it must be absent. A guide showing both wordings
    // at once therefore fails.
    EXPECT_EQ(guide.find("Tippe einen an") != std::string::npos, touch);
    EXPECT_EQ(guide.find("Klicke einen an") != std::string::npos, !touch);
    EXPECT_EQ(guide.find("in das du tippst,") != std::string::npos, touch);
    EXPECT_EQ(guide.find("<p>Ein Klick ins Diagramm") != std::string::npos, !touch);
}

INSTANTIATE_TEST_SUITE_P(Faces, BuiltGuideTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             // Without this function GoogleTest would number the two runs 0 and 1.
                             return std::string(info.param ? "Touch" : "Pointer");
                         });

TEST(GuideTemplateTest, IsTheFileAsBuiltIn)
{
    // The heading and paragraph adjoin with nothing between them, so the lines are already joined
    // in the template; only the marks, such as {volumesPlace} below, still wait to be filled.
    EXPECT_TRUE(guideTemplate().starts_with("<h2>Das Rätsel</h2><p>Kanne A ist voll"));
    EXPECT_NE(guideTemplate().find("Die Volumen stehen {volumesPlace}: ganze Zahlen"),
              std::string::npos);
}

} // namespace
