/*
 * Pins the conversions between UTF-8 and UTF-16 to tables of literals. Well-formed text must
 * convert the same under both policies for bad text and through the wide pair. Malformed text must
 * either throw BadTextError or turn into U+FFFD, and reading by code point must agree with
 * converting the whole text on the inputs both tables share. The wide pair departs from this in
 * one point: it carries a lone surrogate through as three bytes and back.
 */
#include "platform/utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::BadText;
using engine::BadTextError;

TEST(UtfTest, ConvertsBothWaysIncludingCharactersOutsideTheBasicPlane) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The rows sit on the edges of each encoded length: U+007F and U+0080, U+FFFF and U+10000,
    // then the last code point, U+10FFFF. For U+1F3C0, taking off 0x10000 leaves 0xF3C0; its upper
    // bits 0x3C give d83c and its low ten bits 0x3C0 give dfc0.
    const std::vector<Case> cases = {
        {"", u""},
        {"coins", u"coins"},
        {"\x7f", u"\x7f"},
        {"\xc2\x80", u"\x80"},
        {"a é 登录成功 😀", u"a é 登录成功 😀"},
        {"\xef\xbf\xbf", u"\xffff"},
        {"\xf0\x9f\x8f\x80", u"\xd83c\xdfc0"},
        {"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},
        {"a\xf0\x90\x80\x80z", u"a\xd800\xdc00z"},
    };
    for (const auto& [utf8, utf16] : cases) {
        SCOPED_TRACE(utf8);
        // Well-formed text must give the same result whichever policy is asked for.
        for (BadText bad : {BadText::Replace, BadText::Refuse}) {
            EXPECT_EQ(engine::Utf8ToUtf16(utf8, bad), utf16);
            EXPECT_EQ(engine::Utf16ToUtf8(utf16, bad), utf8);
        }
        EXPECT_EQ(engine::Utf16ToWideUtf8(utf16), utf8);
        EXPECT_EQ(engine::WideUtf8ToUtf16(utf8), utf16);
    }
}

// Every malformed input: refused (by the wide form too, but for an encoded surrogate), or each
// byte that starts nothing well formed replaced by U+FFFD.
TEST(UtfTest, BadUtf8IsRefusedOrReplacedAsAsked) {
    struct Case {
        std::string utf8;
        std::u16string replaced;
    };
    // In the interrupted row e6 announces two more bytes, but 0x41 is no continuation byte: e6
    // alone is replaced, the A is kept, and b8 is then a stray of its own.
    const std::vector<Case> cases = {
        {"\x80", u"\uFFFD"},                                // a continuation byte on its own
        {"\xff", u"\uFFFD"},                                // not a lead byte
        {"\xc0\x80", u"\uFFFD\uFFFD"},                      // overlong NUL
        {"\xc0\xaf", u"\uFFFD\uFFFD"},                      // overlong slash
        {"\xe0\x80\xaf", u"\uFFFD\uFFFD\uFFFD"},            // overlong slash, three bytes
        {"a\xe7\x99", u"a\uFFFD\uFFFD"},                    // cut short
        {"\xe6\x41\xb8", u"\uFFFDA\uFFFD"},                 // interrupted
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xf8\x88\x80\x80\x80", std::u16string(5, u'\uFFFD')},
        {"ok\xff", u"ok\uFFFD"},
    };
    for (const auto& [utf8, replaced] : cases) {
        SCOPED_TRACE(testing::PrintToString(utf8));
        EXPECT_EQ(engine::Utf8ToUtf16(utf8, BadText::Replace), replaced);
        EXPECT_THROW(engine::Utf8ToUtf16(utf8, BadText::Refuse), BadTextError);
        EXPECT_THROW(engine::WideUtf8ToUtf16(utf8), BadTextError);
    }
    // These bytes carry 0xD000 + (0x20 << 6) = 0xD800. They stay out of the table because the wide
    // form accepts them.
    const std::string surrogate = "\xed\xa0\x80";
    EXPECT_EQ(engine::Utf8ToUtf16(surrogate, BadText::Replace), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_THROW(engine::Utf8ToUtf16(surrogate, BadText::Refuse), BadTextError);
    EXPECT_EQ(engine::WideUtf8ToUtf16(surrogate), std::u16string(1, char16_t(0xD800)));
}

// Stepping through a text a character at a time, as the text is drawn: a U+FFFD for each byte
// that starts nothing well formed, as converting it whole gives.
TEST(UtfTest, SteppingByCodePointReplacesEachBrokenByte) {
    struct Case {
        std::string utf8;
        std::u32string stepped;
    };
    const std::vector<Case> cases = {
        {"a é 登录 😀", U"a é 登录 😀"},
        {"\xf4\x8f\xbf\xbf", U"\U0010FFFF"},
        {"\xc0\xaf", U"\uFFFD\uFFFD"},
        {"a\xe7\x99", U"a\uFFFD\uFFFD"},
        {"\xe6\x41\xb8", U"\uFFFDA\uFFFD"},
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"ok\xff", U"ok\uFFFD"},
    };
    for (const auto& [utf8, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(utf8));
        std::u32string stepped;
        // The loop has no step of its own: NextCodePoint must move `at` forward even on a broken
        // byte, or this never ends.
        for (std::size_t at = 0; at < utf8.size();) stepped += engine::NextCodePoint(utf8, at);
        EXPECT_EQ(stepped, expected);
    }
}

TEST(UtfTest, DecodingACodePointLeavesABrokenSequenceWhereItIs) {
    // One whole character, e7 99 bb, then its first two bytes again, so the second decode starts
    // at 3 and runs out of text.
    const std::string text = "\xe7\x99\xbb\xe7\x99";
    std::size_t at = 0;
    EXPECT_EQ(engine::DecodeCodePoint(text, at), U'\u767B');
    EXPECT_EQ(at, 3u);
    EXPECT_EQ(engine::DecodeCodePoint(text, at), std::nullopt);
    EXPECT_EQ(at, 3u);
}

TEST(UtfTest, LoneSurrogatesAreReplacedRefusedOrKeptByTheWideForm) {
    // Each literal is split after the surrogate because b is a hex digit and would be taken into
    // the escape.
    const std::u16string lone =
        u"a\xd800"
        u"b\xdc00";
    EXPECT_EQ(engine::Utf16ToUtf8(lone, BadText::Replace),
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd");
    EXPECT_THROW(engine::Utf16ToUtf8(lone, BadText::Refuse), BadTextError);
    const std::string wide = engine::Utf16ToWideUtf8(lone);
    EXPECT_EQ(wide,
              "a\xed\xa0\x80"
              "b\xed\xb0\x80");
    EXPECT_EQ(engine::WideUtf8ToUtf16(wide), lone);
}

}  // namespace
