/*
 * Tests base64 both ways against known pairs, then pins how strict decoding is: leftover bits
 * before the padding are ignored, but any other departure from the exact form throws
 * std::invalid_argument.
 */
#include "progress/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), Bytes(plain));
    }
}

// Stored values have always read this way: the bits of the last group beyond its last whole byte
// do not count.
TEST(Base64Test, IgnoresStrayBitsBeforeThePadding) {
    // "h" is 33, binary 100001: its top two bits complete the byte for "f" and the last four,
    // 0001, are dropped, so it reads like "g" (100000).
    EXPECT_EQ(Base64Decode("Zh=="), Bytes("f"));
    EXPECT_EQ(Base64Decode("Zm9="), Bytes("fo"));
}

TEST(Base64Test, RefusesAnythingButAnExactEncoding) {
    // Covers missing or misplaced padding, white space, two encodings joined together and
    // characters of the URL-safe alphabet.
    const std::vector<std::string> cases = {
        "Zg", "Zg=", "Z===", "====", "Zm9v\n", " Zm9v", "Zm 9", "Zg==Zg==", "Zm9*", "Zm-_", "Zm=v",
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(Base64Decode(text), std::invalid_argument) << text;
    }
}

}  // namespace
