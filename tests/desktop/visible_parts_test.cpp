#include "platform/desktop/visible_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace {

using engine::Rect;
using engine::desktop::MipLevel;
using engine::desktop::VisibleParts;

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

int AlphaAt(const MipLevel& level, int x, int y) {
    x = std::clamp(x, 0, level.width - 1);
    y = std::clamp(y, 0, level.height - 1);
    return level.rgba[(static_cast<std::size_t>(y) * level.width + x) * 4 + 3];
}

bool Inside(const Rect& r, float u, float v) {
    return u >= r.x && u < r.x + r.width && v >= r.y && v < r.y + r.height;
}

// Checks, at places a quarter of a texel apart, that every place is in at most one part (a
// place drawn twice would darken twice) and that a place in none samples only clear texels:
// linear filtering reads the four texels about it.
void ExpectPartsCoverWhatShows(const MipLevel& level, const std::vector<Rect>& parts) {
    for (int qy = 0; qy < level.height * 4; ++qy) {
        for (int qx = 0; qx < level.width * 4; ++qx) {
            float x = (qx + 0.5f) / 4, y = (qy + 0.5f) / 4;
            float u = x / level.width, v = y / level.height;
            auto in = std::count_if(parts.begin(), parts.end(),
                                    [&](const Rect& r) { return Inside(r, u, v); });
            ASSERT_LE(in, 1) << "drawn twice at " << x << ", " << y;
            if (in) continue;
            int tx = static_cast<int>(std::floor(x - 0.5f));
            int ty = static_cast<int>(std::floor(y - 0.5f));
            for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                ASSERT_EQ(AlphaAt(level, tx + dx, ty + dy), 0) << "left out at " << x << ", " << y;
            }
        }
    }
}

float Area(const std::vector<Rect>& parts) {
    float area = 0;
    for (const Rect& r : parts) area += r.width * r.height;
    return area;
}

TEST(VisibleParts, PicturesWithoutAClearMiddleAreDrawnWhole) {
    const std::function<int(int, int)> cases[] = {
        [](int, int) { return 255; },                         // opaque
        [](int, int) { return 1; },                           // faint everywhere
        [](int x, int) { return x == 8 ? 9 : 0; },            // a line down the middle
        [](int x, int) { return x == 6 || x == 9 ? 9 : 0; },  // filtered into all between
    };
    for (const auto& alpha : cases) EXPECT_TRUE(VisibleParts(Alphas(16, 16, alpha)).empty());
}

// A vignette: clear inside a circle, darker towards the corners. The parts follow the circle,
// so they cover much less than the rim round its inscribed rectangle (0.70 of the picture).
TEST(VisibleParts, AVignetteKeepsItsRim) {
    for (auto [width, height] : {std::pair{128, 128}, std::pair{64, 32}, std::pair{100, 60}}) {
        MipLevel vignette = Alphas(width, height, [&](int x, int y) {
            float u = (x + 0.5f) / width - 0.5f, v = (y + 0.5f) / height - 0.5f;
            return std::hypot(u, v) < 0.39f ? 0 : 140;
        });
        auto parts = VisibleParts(vignette);
        SCOPED_TRACE(width);
        ExpectPartsCoverWhatShows(vignette, parts);
        EXPECT_LT(Area(parts), 0.64f);
        EXPECT_LE(parts.size(), 40u);
    }
}

TEST(VisibleParts, AClearPictureKeepsOnlyItsSides) {
    MipLevel clear = Alphas(20, 10, [](int, int) { return 0; });
    auto parts = VisibleParts(clear);
    ExpectPartsCoverWhatShows(clear, parts);
    EXPECT_NEAR(Area(parts), 2.0f / 20, 1e-6);
}

// A speck off the middle row still shows, with what filtering spreads of it.
TEST(VisibleParts, ASpeckInTheHoleIsKept) {
    MipLevel speck = Alphas(32, 32, [](int x, int y) { return x == 16 && y == 3 ? 50 : 0; });
    ExpectPartsCoverWhatShows(speck, VisibleParts(speck));
}

}  // namespace
