/*
 * Runs BreakLines over a table of texts and box widths and compares the lines it returns with the
 * expected ones. Widths come from FixedMeasure, so no font is involved and the rows can be worked
 * out by hand. A separate test covers a box narrower than a single character.
 */
#include "platform/desktop/text_layout.h"

#include <gtest/gtest.h>

#include "platform/utf.h"

namespace {

using engine::desktop::BreakLines;

// Every byte of ASCII is 10 wide, every other character (a CJK one here) is 20 wide.
float FixedMeasure(std::string_view text) {
    float width = 0;
    // NextCodePoint moves at past the character it reads, which is what ends the loop: "好a"
    // measures 20 + 10 = 30.
    for (std::size_t at = 0; at < text.size();) {
        width += engine::NextCodePoint(text, at) < 0x80 ? 10.0f : 20.0f;
    }
    return width;
}

struct Case {
    const char* name;
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
};

class BreakLinesTest : public testing::TestWithParam<Case> {};

TEST_P(BreakLinesTest, BreaksAsAReaderExpects) {
    const Case& c = GetParam();
    EXPECT_EQ(BreakLines(c.text, c.width, c.wrap, FixedMeasure), c.lines);
}

// At width 80 "tap to" takes 60 and " play" would make it 110, so it wraps, while "play now" fills
// exactly 80 and still fits. The names become test names, so they must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLinesTest,
    testing::Values(
        Case{"FitsOnOneLine", "best 12", 100, true, {"best 12"}},
        Case{"WrapsBetweenWords", "tap to play now", 80, true, {"tap to", "play now"}},
        Case{"LineFeedsAlwaysBreak", "a\nb", 1000, false, {"a", "b"}},
        Case{"EmptyLinesKept", "a\n\nb", 1000, true, {"a", "", "b"}},
        Case{"NoWrapKeepsLongLine", "tap to play now", 30, false, {"tap to play now"}},
        Case{"ChineseBreaksBetweenCharacters", "游戏结束了", 60, true, {"游戏结", "束了"}},
        Case{"ClosingPunctuationStaysWithCharacter", "好的，走", 40, true, {"好", "的，", "走"}},
        Case{"MixedScripts", "得分score", 60, true, {"得分", "score"}},
        Case{"OpeningBracketGoesWithWhatItOpens",
             "价格（目前）",
             60,
             true,
             {"价格", "（目", "前）"}},
        Case{
            "QuotationMarksOpenAndCloseAsBrackets", "简称“我们”", 60, true, {"简称", "“我", "们”"}},
        Case{"LongWordCutBetweenLetters", "abcdefghij", 40, true, {"abcd", "efgh", "ij"}},
        Case{"CarriageReturnDropped", "a\r\nb", 100, true, {"a", "b"}},
        Case{"SpacesAtBreakDropped", "ab    cd", 30, true, {"ab", "cd"}},
        // A damaged text: "\xC0\xA0" is an overlong space, a character and not a break.
        Case{"AnOverlongSpaceIsACharacter",
             "a\xC0\xA0"
             "b",
             1000,
             true,
             {"a\xC0\xA0"
              "b"}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Each character is 20 wide in a box of 5, yet gets a line of its own instead of being dropped.
TEST(BreakLines, ACharacterWiderThanTheBoxStillShows) {
    EXPECT_EQ(BreakLines("游戏", 5, true, FixedMeasure), (std::vector<std::string>{"游", "戏"}));
}

}  // namespace
