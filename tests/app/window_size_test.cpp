/*
 * Checks that the --window option takes a width and height joined by a lowercase x, and throws
 * UsageError for other text.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(WindowSizeOption, TakesWidthByHeight) {
    for (auto [text, width, height] :
         {std::tuple{"720x1280", 720, 1280}, std::tuple{"64x16384", 64, 16384}}) {
        Options options = ParseOptions({"--window", text});
        EXPECT_EQ(options.windowWidth, width) << text;
        EXPECT_EQ(options.windowHeight, height) << text;
        EXPECT_TRUE(options.windowSizeGiven) << text;
    }
}

TEST(WindowSizeOption, RefusesAnythingElse) {
    // 63 is one below the accepted width 64, and 16385 one above the accepted height 16384.
    for (const char* bad : {"", "720", "x1280", "720x", "720X1280", "720x1280x3", "-720x1280",
                            "63x100", "100x16385", "72ax1280", " 720x1280"}) {
        EXPECT_THROW(ParseOptions({"--window", bad}), UsageError) << bad;
    }
}

}  // namespace
