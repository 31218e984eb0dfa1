/*
 * Checks the conversion between UTF-8 and Java's UTF-16 in both directions, for valid text and for
 * malformed input.
 */
#include <gtest/gtest.h>

#include "platform/java/text.h"

namespace {

using engine::java::Utf16ToUtf8;
using engine::java::Utf8ToUtf16;

TEST(JavaTextTest, RoundTripsEveryPlane) {
    const std::string text = "a é 登录成功 😀";
    const std::u16string utf16 = Utf8ToUtf16(text);
    EXPECT_EQ(utf16, u"a é 登录成功 😀");
    EXPECT_EQ(Utf16ToUtf8(utf16), text);
}

TEST(JavaTextTest, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // Each malformed byte gives one U+FFFD: the cut-short E7 99 gives two, the surrogate ED A0 80
    // three.
    const Case cases[] = {
        {"\xff", u"\uFFFD"},                      // not a lead byte
        {"a\xe7\x99", u"a\uFFFD\uFFFD"},          // cut short
        {"\xc0\xaf", u"\uFFFD\uFFFD"},            // overlong
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},  // surrogate in UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    // A lone high surrogate has no partner to form a character with; EF BF BD is U+FFFD in UTF-8.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
