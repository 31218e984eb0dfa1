/*
 * Checks that ParseSize turns a width and height into a pair and refuses malformed or out-of-range
 * text.
 */
#include "platform/desktop/window_options.h"

#include <gtest/gtest.h>

namespace {

using engine::desktop::WindowOptions;

TEST(WindowOptions, ParsesWidthByHeight) {
    EXPECT_EQ(WindowOptions::ParseSize("720x1280"), std::make_pair(720, 1280));
    EXPECT_EQ(WindowOptions::ParseSize("64x16384"), std::make_pair(64, 16384));
}

TEST(WindowOptions, RefusesAnythingElse) {
    // 63 and 16385 lie one step outside the limits that 64x16384 just meets.
    for (const char* bad : {"", "720", "x1280", "720x", "720X1280", "720x1280x3", "-720x1280",
                            "63x100", "100x16385", "72ax1280", " 720x1280"}) {
        EXPECT_EQ(WindowOptions::ParseSize(bad), std::nullopt) << bad;
    }
}

}  // namespace
