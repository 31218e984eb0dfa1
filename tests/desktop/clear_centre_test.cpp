#include "platform/desktop/clear_centre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace {

using engine::desktop::ClearCentre;
using engine::desktop::MipLevel;

// A picture whose alpha at texel (x, y) is `alpha(x, y)`.
MipLevel Alphas(int width, int height, const std::function<int(int, int)>& alpha) {
    MipLevel level{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            level.rgba.insert(level.rgba.end(), {0, 0, 0, static_cast<std::uint8_t>(alpha(x, y))});
        }
    }
    return level;
}

// Every texel a linear sample inside the hole can reach: one beyond each edge (the hole's edges
// lie on texel boundaries).
bool HoleAndRimAreClear(const MipLevel& level, const engine::Rect& hole) {
    int x0 = static_cast<int>(std::lround(hole.x * level.width)) - 1;
    int y0 = static_cast<int>(std::lround(hole.y * level.height)) - 1;
    int x1 = static_cast<int>(std::lround((hole.x + hole.width) * level.width)) + 1;
    int y1 = static_cast<int>(std::lround((hole.y + hole.height) * level.height)) + 1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (level.rgba[(static_cast<std::size_t>(y) * level.width + x) * 4 + 3] != 0) {
                return false;
            }
        }
    }
    return true;
}

TEST(ClearCentre, PicturesWithoutAClearMiddleHaveNoHole) {
    const std::function<int(int, int)> cases[] = {
        [](int, int) { return 255; },                           // opaque
        [](int, int) { return 1; },                             // faint everywhere
        [](int x, int y) { return x == 8 && y == 8 ? 9 : 0; },  // a speck at the centre
        [](int x, int y) { return x == 7 && y == 9 ? 9 : 0; },  // one beside it
    };
    for (const auto& alpha : cases) {
        engine::Rect hole = ClearCentre(Alphas(16, 16, alpha));
        EXPECT_EQ(hole.width, 0);
        EXPECT_EQ(hole.height, 0);
    }
}

// A vignette: clear inside a circle, darker towards the corners. The hole is clear with its
// filtering rim, keeps the picture's proportions and is as large as the circle allows.
TEST(ClearCentre, AVignetteIsMostlyHole) {
    for (auto [width, height] : {std::pair{128, 128}, std::pair{64, 32}}) {
        MipLevel vignette = Alphas(width, height, [&](int x, int y) {
            float u = (x + 0.5f) / width - 0.5f, v = (y + 0.5f) / height - 0.5f;
            return std::hypot(u, v) < 0.39f ? 0 : 140;
        });
        engine::Rect hole = ClearCentre(vignette);
        SCOPED_TRACE(width);
        EXPECT_TRUE(HoleAndRimAreClear(vignette, hole));
        EXPECT_NEAR(hole.x + hole.width / 2, 0.5f, 1.0f / height);
        EXPECT_NEAR(hole.y + hole.height / 2, 0.5f, 1.0f / height);
        EXPECT_NEAR(hole.width, hole.height, 2.0f / height);
        // The inscribed square of the circle is 0.55 of the side; a texel or two less here.
        EXPECT_GT(hole.width, 0.55f - 6.0f / height);
    }
}

TEST(ClearCentre, AClearPictureKeepsOnlyItsRim) {
    MipLevel clear = Alphas(20, 10, [](int, int) { return 0; });
    engine::Rect hole = ClearCentre(clear);
    EXPECT_TRUE(HoleAndRimAreClear(clear, hole));
    EXPECT_NEAR(hole.width, 18.0f / 20, 1e-6);
    EXPECT_NEAR(hole.height, 8.0f / 10, 1e-6);
}

}  // namespace
