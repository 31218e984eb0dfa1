/*
 * Checks the conversion between UTF-16 text and little-endian bytes in both directions, including
 * input that ends in half a unit.
 */
#include "progress/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextEncodingTest, LittleEndianBytes) {
    const std::u16string text = u"A\x6e38\xd83c\xdfc0";
    // Each unit gives its low byte first, so 0x6e38 becomes 38 6e, and the two halves of the
    // surrogate pair are written one after the other.
    const std::vector<std::uint8_t> bytes = {0x41, 0x00, 0x38, 0x6e, 0x3c, 0xd8, 0xc0, 0xdf};
    EXPECT_EQ(Utf16LeBytes(text), bytes);
    EXPECT_EQ(Utf16FromLeBytes(bytes), text);
}

TEST(TextEncodingTest, AnOddTrailingByteDecodesAsReplacementCharacter) {
    const std::vector<std::uint8_t> bytes = {0x41, 0x00, 0x42};
    EXPECT_EQ(Utf16FromLeBytes(bytes), u"A\xfffd");
}

}  // namespace
