/*
 * Pins down how ParseOptions reads --world-scale: shares from 0.25 to 1 are kept, while auto or no
 * option leaves worldScale empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/options.h"

namespace {

TEST(WorldScaleOption, TakesAShareOfTheWindowOrLeavesItToTheGpu) {
    EXPECT_FALSE(ParseOptions({}).worldScale);
    EXPECT_FALSE(ParseOptions({"--world-scale", "auto"}).worldScale);
    EXPECT_EQ(ParseOptions({"--world-scale", "0.5"}).worldScale, 0.5f);
    EXPECT_EQ(ParseOptions({"--world-scale=1"}).worldScale, 1.0f);
    EXPECT_EQ(ParseOptions({"--world-scale", "0.25"}).worldScale, 0.25f);
}

TEST(WorldScaleOption, RefusesSharesOutsideAQuarterToTheWholeAndOtherTexts) {
    // nan compares false with both bounds, and the trailing space in the last text shows the whole
    // value must parse.
    for (const char* bad : {"0", "0.2", "1.5", "-1", "nan", "half", "", "0.5 "}) {
        EXPECT_THROW(ParseOptions({"--world-scale", bad}), UsageError) << bad;
    }
}

}  // namespace
