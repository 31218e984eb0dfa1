/*
 * Holds the hand-written conversion of reals to and from text against the standard library's, for
 * float and double. Each sample is written both ways and the texts compared, then the text is read
 * back by hand and must give the same bits. A separate table of awkward inputs goes through both
 * readers and pins the error, the stopping place and the untouched result on failure.
 */
#include "platform/chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The web build writes and reads reals by hand (its C++ library cannot); saves and scripts must
// come out the same as the desktop's, which uses the library's.
namespace {

template <typename Real>
std::string Library(Real value) {
    // to_chars adds no terminating null, so the string is cut at the returned pointer. 64 bytes
    // are enough: the shortest form of a double takes at most 24 characters.
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <typename Real>
std::string ByHand(Real value) {
    char text[64];
    auto [end, error] = engine::by_hand::ToChars(text, text + sizeof text, value);
    EXPECT_EQ(error, std::errc());
    return std::string(text, end);
}

template <typename Real>
std::vector<Real> Samples() {
    using limits = std::numeric_limits<Real>;
    // The f literals stay floats even when Real is double: 0.1f then becomes 0.10000000149011612,
    // so these samples also cover long digit strings.
    std::vector<Real> values = {0,
                                -0.0f,
                                1,
                                -1,
                                0.1f,
                                0.5f,
                                1.5f,
                                2.25f,
                                10,
                                100,
                                1e5f,
                                1e6f,
                                1e7f,
                                1e-4f,
                                1e-5f,
                                0.001f,
                                123456789.0f,
                                3.14159265f,
                                1.0f / 3,
                                2.0f / 3,
                                9.999999f,
                                65536,
                                0.3f,
                                limits::max(),
                                limits::lowest(),
                                limits::min(),
                                limits::denorm_min(),
                                limits::epsilon(),
                                limits::infinity(),
                                -limits::infinity()};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint64_t> bits;
    while (values.size() < 4000) {
        Real value;
        // Random bits reach very large and very small exponents alike, and a float takes only four
        // of the eight bytes. NaN is left out because its text does not carry its exact bits, so
        // the comparison after reading back could not hold.
        const std::uint64_t pattern = bits(random);
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isnan(value)) values.push_back(value);
    }
    // Values a game stores: volumes, speeds, prices in steps.
    for (int i = -2000; i <= 2000; ++i) values.push_back(static_cast<Real>(i) / 100);
    return values;
}

template <typename Real>
void ExpectSameTexts() {
    for (Real value : Samples<Real>()) {
        const std::string text = Library(value);
        ASSERT_EQ(ByHand(value), text);
        Real read = 0;
        auto [end, error] =
            engine::by_hand::FromChars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(error, std::errc()) << text;
        ASSERT_EQ(end, text.data() + text.size()) << text;
        // Compared as bytes because 0.0 == -0.0 would hide a lost sign.
        ASSERT_EQ(std::memcmp(&read, &value, sizeof value), 0) << text;
    }
}

TEST(RealChars, FloatsAreWrittenAsTheLibraryWritesThemAndReadBackExactly) {
    ExpectSameTexts<float>();
}

TEST(RealChars, DoublesAreWrittenAsTheLibraryWritesThemAndReadBackExactly) {
    ExpectSameTexts<double>();
}

TEST(RealChars, ReadingStopsAndFailsWhereTheLibraryDoes) {
    struct Case {
        std::string text;
        std::errc error;
        std::size_t used;
    };
    // 0x10 is read as the number 0 and stops at the x, so one character is used. 1e999 is well
    // formed but too large: all five characters are used although no value is stored.
    const std::vector<Case> cases = {
        {"1.5x", std::errc(), 3},
        {"-2e3", std::errc(), 4},
        {" 1", std::errc::invalid_argument, 0},
        {"+1", std::errc::invalid_argument, 0},
        {"", std::errc::invalid_argument, 0},
        {"-", std::errc::invalid_argument, 0},
        {"abc", std::errc::invalid_argument, 0},
        {"0x10", std::errc(), 1},
        {"1e999", std::errc::result_out_of_range, 5},
        {"inf", std::errc(), 3},
    };
    for (const Case& c : cases) {
        // The library goes through the same table, so a wrong expectation fails here too instead
        // of being demanded of the hand-written reader alone.
        for (bool library : {true, false}) {
            // No case yields 42, so finding it after an error shows that the reader stored
            // nothing.
            double value = 42;
            const char* first = c.text.data();
            const char* last = first + c.text.size();
            auto [end, error] = library ? std::from_chars(first, last, value)
                                        : engine::by_hand::FromChars(first, last, value);
            EXPECT_EQ(error, c.error) << c.text << (library ? " (library)" : " (by hand)");
            EXPECT_EQ(static_cast<std::size_t>(end - first), c.used)
                << c.text << (library ? " (library)" : " (by hand)");
            if (error != std::errc()) {
                EXPECT_EQ(value, 42) << c.text;
            }
        }
    }
}

}  // namespace
