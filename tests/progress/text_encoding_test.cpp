#include "progress/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TextCase {
    std::string utf8;
    std::u16string utf16;
};

TEST(TextEncodingTest, ConvertsBothWaysIncludingCharactersOutsideTheBasicPlane) {
    const std::vector<TextCase> cases = {
        {"", u""},
        {"coins", u"coins"},
        {"\x7f", u"\x7f"},
        {"\xc2\x80", u"\x80"},
        {"游戏结束", u"游戏结束"},
        {"\xef\xbf\xbf", u"\xffff"},
        {"\xf0\x9f\x8f\x80", u"\xd83c\xdfc0"},
        {"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},
        {"a\xf0\x90\x80\x80z", u"a\xd800\xdc00z"},
    };
    for (const auto& [utf8, utf16] : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
        EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
        EXPECT_EQ(Utf16ToWideUtf8(utf16), utf8);
        EXPECT_EQ(WideUtf8ToUtf16(utf8), utf16);
    }
}

TEST(TextEncodingTest, RefusesWhatIsNotUtf8) {
    const std::vector<std::string> cases = {
        "\x80",              // a continuation byte on its own
        "\xc0\x80",          // overlong NUL
        "\xe0\x80\xaf",      // overlong slash
        "\xe6\xb8",          // cut short
        "\xe6\x41\xb8",      // interrupted
        "\xed\xa0\x80",      // an encoded surrogate
        "\xf4\x90\x80\x80",  // past U+10FFFF
        "\xf8\x88\x80\x80\x80",
        "ok\xff",
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(Utf8ToUtf16(text), std::invalid_argument) << testing::PrintToString(text);
    }
}

TEST(TextEncodingTest, LoneSurrogatesAreReplacedOrKeptByTheWideForm) {
    const std::u16string lone =
        u"a\xd800"
        u"b\xdc00";
    EXPECT_EQ(Utf16ToUtf8(lone),
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd");
    const std::string wide = Utf16ToWideUtf8(lone);
    EXPECT_EQ(wide,
              "a\xed\xa0\x80"
              "b\xed\xb0\x80");
    EXPECT_EQ(WideUtf8ToUtf16(wide), lone);
}

TEST(TextEncodingTest, LittleEndianBytes) {
    const std::u16string text = u"A\x6e38\xd83c\xdfc0";
    const std::vector<std::uint8_t> bytes = {0x41, 0x00, 0x38, 0x6e, 0x3c, 0xd8, 0xc0, 0xdf};
    EXPECT_EQ(Utf16LeBytes(text), bytes);
    EXPECT_EQ(Utf16FromLeBytes(bytes), text);
}

TEST(TextEncodingTest, AnOddTrailingByteDecodesAsReplacementCharacter) {
    const std::vector<std::uint8_t> bytes = {0x41, 0x00, 0x42};
    EXPECT_EQ(Utf16FromLeBytes(bytes), u"A\xfffd");
}

}  // namespace
