#include "platform/desktop/mip_chain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using engine::desktop::MipLevel;
using engine::desktop::SmallerLevels;

// A picture whose red channel is the given values, row by row; green, blue and alpha constant.
MipLevel Reds(int width, int height, const std::vector<int>& reds) {
    MipLevel level{width, height, {}};
    for (int red : reds) {
        level.rgba.insert(level.rgba.end(), {static_cast<std::uint8_t>(red), 10, 200, 255});
    }
    return level;
}

std::vector<int> RedsOf(const MipLevel& level) {
    std::vector<int> reds;
    for (std::size_t i = 0; i < level.rgba.size(); i += 4) reds.push_back(level.rgba[i]);
    return reds;
}

// Every chain goes down to 1 x 1, halving (rounded down) each side that is still above 1, as
// GL requires of a complete chain.
TEST(MipChain, HalvesEachSideDownToOnePixel) {
    const std::vector<std::pair<std::pair<int, int>, std::vector<std::pair<int, int>>>> cases = {
        {{1, 1}, {}},
        {{2, 2}, {{1, 1}}},
        {{128, 64}, {{64, 32}, {32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 1}, {1, 1}}},
        {{5, 1}, {{2, 1}, {1, 1}}},
        {{160, 160}, {{80, 80}, {40, 40}, {20, 20}, {10, 10}, {5, 5}, {2, 2}, {1, 1}}},
    };
    for (const auto& [size, expected] : cases) {
        MipLevel base = Reds(size.first, size.second,
                             std::vector<int>(static_cast<std::size_t>(size.first) * size.second));
        std::vector<std::pair<int, int>> sizes;
        for (const MipLevel& level : SmallerLevels(base)) {
            sizes.emplace_back(level.width, level.height);
            EXPECT_EQ(level.rgba.size(), static_cast<std::size_t>(level.width) * level.height * 4);
        }
        EXPECT_EQ(sizes, expected) << size.first << " x " << size.second;
    }
}

// Each pixel is the rounded mean of the pixels it covers, odd sides included, so nothing at an
// edge is dropped and the other channels stay as they were.
TEST(MipChain, EachPixelAveragesWhatItCovers) {
    auto even = SmallerLevels(Reds(4, 2, {0, 10, 100, 200, 20, 30, 0, 1}));
    EXPECT_EQ(RedsOf(even.at(0)), (std::vector<int>{15, 75}));  // (0+10+20+30)/4, (301)/4 rounded
    EXPECT_EQ(RedsOf(even.at(1)), (std::vector<int>{45}));

    auto odd = SmallerLevels(Reds(3, 3, {9, 9, 9, 9, 9, 9, 9, 9, 90}));
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(RedsOf(odd[0]), (std::vector<int>{18}));  // all nine: 162 / 9
    EXPECT_EQ(odd[0].rgba[1], 10);
    EXPECT_EQ(odd[0].rgba[2], 200);
    EXPECT_EQ(odd[0].rgba[3], 255);
}

}  // namespace
