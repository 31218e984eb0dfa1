// The world drawn at a share of the window's size and stretched over it, as software GL draws it:
// the same picture as at the window's own size, the HUD as sharp, and with the bloom, with
// multisampling and in a resized window the world still fills the whole window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "tests/desktop/window_fixture.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::desktop::Pixels;

class WorldScaleTest : public WindowTest {
  protected:
    struct Look {
        std::optional<float> scale = std::nullopt;
        std::optional<bool> bloom = std::nullopt;
        int multisamples = 0;
        int width = kWidth;
        int height = kHeight;
    };

    // Opens the window afresh as `look` asks and shows the arcade scene.
    Pixels ShotOf(const Look& look) {
        TearDown();
        worldScale = look.scale;
        bloom = look.bloom;
        multisamples = look.multisamples;
        SetUp();
        if (look.width != kWidth || look.height != kHeight) {
            SDL_SetWindowSize(window->Handle(), look.width, look.height);
            for (int i = 0; i < 60 && engine::Screen::Width() != look.width; ++i) {
                SDL_Delay(5);
                Frame();
            }
            Frame();
        }
        return Shot();
    }

    // The largest difference of mean colour between the two pictures over cells of this size
    // (the stretch keeps every area's colour; only edges within a cell soften).
    static float WorstCellDifference(const Pixels& a, const Pixels& b, int cell) {
        float worst = 0;
        for (int y = 0; y + cell <= a.height; y += cell) {
            for (int x = 0; x + cell <= a.width; x += cell) {
                const Rect area{static_cast<float>(x), static_cast<float>(y),
                                static_cast<float>(cell), static_cast<float>(cell)};
                worst = std::max(worst, ColorDistance(Mean(a, area), Mean(b, area)));
            }
        }
        return worst;
    }
};

TEST_F(WorldScaleTest, SoftwareGlDrawsTheWorldAtHalfTheWindowsSizeAndAGpuAtItsOwn) {
    EXPECT_EQ(window->WorldWidth(), kWidth / 2);
    EXPECT_EQ(window->WorldHeight(), kHeight / 2);
    ShotOf({1.0f});
    EXPECT_EQ(window->WorldWidth(), kWidth);
    EXPECT_EQ(window->WorldHeight(), kHeight);
}

TEST_F(WorldScaleTest, TheStretchedWorldShowsWhatTheWholeOneShowsAndTheHudAsSharp) {
    const Pixels whole = ShotOf({1.0f});
    const Pixels half = ShotOf({0.5f});
    ASSERT_EQ(half.width, whole.width);
    EXPECT_LT(WorstCellDifference(half, whole, 40), 0.04f);
    // The HUD's texts cover the same pixels: they are drawn at the window's resolution.
    for (const engine::Component* text :
         std::vector<const engine::Component*>{scene->score, scene->title}) {
        const Rect box = ScreenRect(*text);
        const std::vector<bool> sharp = BrightMask(whole, box, 0.85f);
        const std::vector<bool> stretched = BrightMask(half, box, 0.85f);
        int differing = 0;
        int lit = 0;
        for (std::size_t i = 0; i < sharp.size(); ++i) {
            differing += sharp[i] != stretched[i];
            lit += sharp[i];
        }
        EXPECT_GT(lit, 100);
        EXPECT_LT(differing, lit / 50 + 5) << "around the text at " << box.x << ", " << box.y;
    }
}

TEST_F(WorldScaleTest, WithTheBloomMultisamplingOrAnotherSizeTheWorldStillFillsTheWindow) {
    for (Look look : {Look{0.5f, true}, Look{0.5f, false, 4}, Look{0.5f, false, 0, 900, 1300}}) {
        SCOPED_TRACE("bloom " + std::to_string(look.bloom.value_or(false)) + ", multisamples " +
                     std::to_string(look.multisamples) + ", " + std::to_string(look.width) + "x" +
                     std::to_string(look.height));
        Look whole = look;
        whole.scale = 1.0f;
        const Pixels expected = ShotOf(whole);
        const Pixels stretched = ShotOf(look);
        ASSERT_EQ(stretched.width, look.width);
        EXPECT_EQ(window->WorldWidth(), (look.width + 1) / 2);
        EXPECT_LT(WorstCellDifference(stretched, expected, 40), 0.05f);
        // To the far corners.
        for (auto [x, y] :
             {std::pair{look.width - 3, 2}, std::pair{look.width - 3, look.height - 3},
              std::pair{2, look.height - 3}}) {
            EXPECT_LT(ColorDistance(stretched.At(x, y), expected.At(x, y)), 0.03f)
                << x << ", " << y;
        }
    }
}

}  // namespace
