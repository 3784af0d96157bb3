// The link's reading: UTF-8 in its escapes, and a series link that does not read, which changes
// nothing but says why.

#include "FormLink.h"
#include "KannenForm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// --- UTF-8 in a link's escapes ----------------------------------------------------------------

struct Utf8Case
{
    const char *name;
    std::string bytes;
    bool valid;
};

class Utf8 : public testing::TestWithParam<Utf8Case>
{
};

// Writes a byte as a percent sign and two hex digits, high half first: 0xC3 becomes "%C3", and the
// plain "4" becomes "%34". ASCII is escaped too, so the valid cases pass through the link's
// decoding as well.
std::string escaped(const std::string &bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        // Where char is signed, 0xC3 is -61 and the shift below would index before the start of
        // kHex; the cast keeps both halves within 0 to 15.
        const auto byte = static_cast<unsigned char>(c);
        text += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
    }
    return text;
}

// Escapes that decode to UTF-8 give their text; others are kept as they stand.
TEST_P(Utf8, ChecksTheBytesAndALinkKeepsWhatIsNone)
{
    const Utf8Case &c = GetParam();
    EXPECT_EQ(isUtf8(c.bytes), c.valid);
    // Three plain volumes go first, so the text under test arrives as the fourth piece, texts[3],
    // an optional that is asserted before it is read.
    const ReadLink read = readLink("#8,5,3," + escaped(c.bytes));
    ASSERT_TRUE(read.texts[3]);
    // Refused bytes must come back as the characters typed: the single byte 0xFF stays the three
    // characters "%FF".
    EXPECT_EQ(*read.texts[3], c.valid ? c.bytes : escaped(c.bytes));
}

// The cases sit on both sides of each limit: F4 8F BF BF is valid and F4 90 80 80 is not, while ED
// 9F BF and EE 80 80 enclose the surrogates. The last case is written as two literals because a
// hex escape takes in the hex digits after it, so "\xC34" would be one escape instead of a byte
// and a "4".
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8,
    testing::Values(
        Utf8Case{"Ascii", "4", true}, Utf8Case{"TwoBytes", "\xC3\xA4", true},
        Utf8Case{"ThreeBytes", "\xE2\x82\xAC", true},
        Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
        Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", true},
        Utf8Case{"JustBelowTheSurrogates", "\xED\x9F\xBF", true},
        Utf8Case{"JustAboveTheSurrogates", "\xEE\x80\x80", true},
        Utf8Case{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", false},
        Utf8Case{"LeadByteF5", "\xF5\x80\x80\x80", false}, Utf8Case{"LeadByteFF", "\xFF", false},
        Utf8Case{"OverlongTwoBytes", "\xC0\xAF", false}, Utf8Case{"OverlongC1", "\xC1\xBF", false},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
        Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", false},
        Utf8Case{"FirstSurrogate", "\xED\xA0\x80", false},
        Utf8Case{"LastSurrogate", "\xED\xBF\xBF", false},
        Utf8Case{"LoneContinuation", "\x80", false}, Utf8Case{"TruncatedTwoBytes", "\xC3", false},
        Utf8Case{"TruncatedFourBytes", "\xF0\x9F\x98", false},
        Utf8Case{"ContinuationMissing",
                 "\xC3"
                 "4",
                 false}),
    [](const testing::TestParamInfo<Utf8Case> &info) { return std::string(info.param.name); });

// --- a series link ----------------------------------------------------------------------------

// `count` times 8 5 3 4, as a link holds them, or as the series' list reads.
std::string puzzles(int count, const char *between = ";", const char *puzzle = "8,5,3,4")
{
    std::string text;
    // The separator goes before each puzzle but the first, so none trails: puzzles(2) gives
    // "8,5,3,4;8,5,3,4".
    for (int i = 0; i < count; ++i)
        text += std::string(i ? between : "") + puzzle;
    return text;
}

// An empty error marks a link that must open, and then the series is compared; with an error the
// series field is not looked at.
struct SeriesLinkCase
{
    const char *name;
    std::string fragment;
    std::string series; // the series' list as it reads, empty where it does not read
    std::string error;  // a part of what the form says then
};

class SeriesLink : public testing::TestWithParam<SeriesLinkCase>
{
protected:
    // A game of other volumes, with an address of its own.
    KannenForm form;
    // The volumes differ from the ones a form starts with and the game is on, so a refused link
    // that had reset or half applied anything would show in the texts, the mode or the link.
    void SetUp() override
    {
        form.FormCreate();
        form.openLink("#9,7,4,2,spiel");
    }
};

TEST_P(SeriesLink, OpensTheSeriesOrChangesNothingAndSaysWhy)
{
    const SeriesLinkCase &c = GetParam();
    form.openLink(c.fragment);
    if (c.error.empty()) {
        ASSERT_TRUE(form.seriesPlay().series()) << form.linkError();
        EXPECT_EQ(form.seriesPlay().series()->text(), c.series);
        EXPECT_EQ(form.linkError(), "");
        return;
    }
    EXPECT_FALSE(form.seriesPlay().series());
    EXPECT_NE(form.linkError().find(c.error), std::string::npos) << form.linkError();
    EXPECT_EQ(form.texts(), (VolumeTexts{"9", "7", "4", "2"}));
    EXPECT_TRUE(form.isGameMode());
    EXPECT_EQ(form.link(), "9,7,4,2,spiel");
}

// The number after "Rätsel" counts from 1, so the x in the second puzzle is reported as "Rätsel
// 2". Fifty puzzles still open and fifty-one are refused; five thousand must end in the same
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesLink,
    testing::Values(
        SeriesLinkCase{"Plain", "#reihe:8,5,3,4;9,7,4,2", "8 5 3 4; 9 7 4 2", ""},
        SeriesLinkCase{"ColonEscaped", "#reihe%3A8,5,3,4;9,7,4,2", "8 5 3 4; 9 7 4 2", ""},
        SeriesLinkCase{"ColonEscapedInSmallLetters", "reihe%3a8,5,3,4", "8 5 3 4", ""},
        SeriesLinkCase{"BlanksEscaped", "#reihe:8%205%203%204;%209,%207,4,2", "8 5 3 4; 9 7 4 2",
                       ""},
        SeriesLinkCase{"EverySignEscaped", "#reihe%3A8%2C5%2C3%2C4%3B9%2C7%2C4%2C2",
                       "8 5 3 4; 9 7 4 2", ""},
        SeriesLinkCase{"FiftyPuzzles", "#reihe:" + puzzles(50), puzzles(50, "; ", "8 5 3 4"), ""},
        SeriesLinkCase{"NotAVolume", "#reihe:8,5,3,4;9,7,x,2", "", "Rätsel 2: „x“"},
        SeriesLinkCase{"NotAVolumeColonEscaped", "#reihe%3A8,5,3,4;9,7,x,2", "", "Rätsel 2: „x“"},
        SeriesLinkCase{"ThreeVolumes", "#reihe:8,5,3", "", "Rätsel 1: vier Volumen"},
        SeriesLinkCase{"NoPuzzle", "#reihe:", "", "Keine Rätsel"},
        SeriesLinkCase{"FiftyOnePuzzles", "#reihe:" + puzzles(51), "", "höchstens 50 Rätsel"},
        SeriesLinkCase{"FiveThousandPuzzles", "#reihe:" + puzzles(5000), "",
                       "höchstens 50 Rätsel"}),
    [](const testing::TestParamInfo<SeriesLinkCase> &info) {
        return std::string(info.param.name);
    });

TEST(SeriesLinkRefused, TheSeriesBeingPlayedStaysAndTheNextVolumeEndsTheNote)
{
    KannenForm form;
    form.FormCreate();
    form.openLink("#reihe:5,3,2,1;5,3,2,4");
    ASSERT_TRUE(form.seriesPlay().series());
    // Kept from before the refused link, to show that the address still names the series being
    // played.
    const std::string link = form.link();
    form.openLink("#reihe:5,3,2,1;x");
    ASSERT_TRUE(form.seriesPlay().series());
    EXPECT_EQ(form.seriesPlay().series()->text(), "5 3 2 1; 5 3 2 4");
    EXPECT_EQ(form.link(), link);
    EXPECT_NE(form.linkError(), "");
    // Opening a link that reads clears the message, even when it is the form's own. The next
    // refused link sets a new one, so that setText has something to clear.
    form.openLink(link);
    EXPECT_EQ(form.linkError(), "");
    form.openLink("#reihe:x");
    form.setText(0, "6");
    EXPECT_EQ(form.linkError(), "");
}

// An edit's text that begins as a series link does stays the edits' in its link.
TEST(SeriesLinkRefused, AFirstTextLikeTheSeriesPrefixTravelsAsTheEdits)
{
    // The third text holds a percent sign as typed. The link has to escape that sign, so that
    // decoding once gives "reihe%3A8" back and not the prefix with its colon.
    for (const char *first : {"reihe:8", "reihe:", "reihe%3A8"}) {
        KannenForm form;
        form.FormCreate();
        form.setText(0, first);
        KannenForm opened;
        opened.FormCreate();
        opened.openLink(form.link());
        EXPECT_FALSE(opened.seriesPlay().series()) << first << ": " << form.link();
        EXPECT_EQ(opened.text(0), first) << form.link();
        EXPECT_EQ(opened.linkError(), "") << form.link();
    }
}

} // namespace
