// The bloom in a real window: forced on (software GL would leave it off), the ring and the ruby
// spill a soft light onto the tube beside them, nothing far from them changes, and the HUD is
// drawn over the glow exactly as it is without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/desktop/window_fixture.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::desktop::Pixels;

float Brightness(const Color& c) {
    return (c.r + c.g + c.b) / 3;
}
float Red(const Color& c) {
    return c.r;
}

class BloomTest : public WindowTest {
  protected:
    struct Look {
        bool bloom = false;
        int multisamples = 0;
        int width = kWidth;
        int height = kHeight;
    };

    // Opens the window afresh as `look` asks and shows the arcade scene.
    void Reopen(const Look& look) {
        TearDown();
        bloom = look.bloom;
        multisamples = look.multisamples;
        SetUp();
        ASSERT_TRUE(window);
        ASSERT_EQ(window->Blooms(), look.bloom);
        if (look.width != kWidth || look.height != kHeight) {
            ASSERT_TRUE(Resize(look.width, look.height));
        }
    }

    // The mean of a channel over the few pixels around where a world point is drawn.
    float LightAt(const Pixels& shot, const Vec3& world, float (*channel)(const Color&)) const {
        const Vec2 at = PixelOf(world);
        float sum = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                sum += channel(shot.At(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy));
            }
        }
        return sum / 9;
    }

    // On the ring's front, at this angle (degrees) and radius.
    static Vec3 OnRing(float degrees, float radius) {
        const float a = glm::radians(degrees);
        return {radius * std::cos(a), radius * std::sin(a), 9.0f - 0.4f};
    }
    // On the dark tube just outside the top of the ring (whose pieces reach out to 2.4), and on
    // the tube just to the side of the ruby (0.35 across).
    static Vec3 BesideTheRing() { return OnRing(90, 2.5f); }
    static Vec3 TheRingsFace() { return OnRing(210, 1.9f); }
    Vec3 BesideTheRuby() const { return scene->ruby->GetTransform().Position() + Vec3(0.4f, 0, 0); }
    // The near tube far below the ring and away from the ruby and the ball.
    static Vec3 FarFromAnyGlow() { return {-1.6f, -1.6f, 1.0f}; }
};

TEST_F(BloomTest, SoftwareGlDrawsWithoutBloomByDefault) {
    EXPECT_FALSE(window->Blooms());
}

TEST_F(BloomTest, TheRingAndTheRubySpillLightOntoTheTubeBesideThemAndNoFurther) {
    for (Look look : {Look{true, 0}, Look{true, 4}, Look{true, 0, 900, 1300}}) {
        SCOPED_TRACE("multisamples " + std::to_string(look.multisamples) + ", " +
                     std::to_string(look.width) + "x" + std::to_string(look.height));
        Look plain = look;
        plain.bloom = false;
        Reopen(plain);
        const Pixels off = Shot();
        Reopen(look);
        const Pixels on = Shot();
        ASSERT_EQ(on.width, look.width);
        // Their red light, on the tube a few pixels from their edges.
        EXPECT_GT(LightAt(on, BesideTheRing(), Red), LightAt(off, BesideTheRing(), Red) + 0.05f);
        EXPECT_GT(LightAt(on, BesideTheRuby(), Red), LightAt(off, BesideTheRuby(), Red) + 0.03f);
        // A glow, not a haze: the tube away from them is as it was, and the ring keeps its face.
        EXPECT_NEAR(LightAt(on, FarFromAnyGlow(), Brightness),
                    LightAt(off, FarFromAnyGlow(), Brightness), 0.01f);
        EXPECT_NEAR(LightAt(on, TheRingsFace(), Brightness),
                    LightAt(off, TheRingsFace(), Brightness), 0.12f);
        // The world with its glow fills the whole window, to its far corner.
        const int right = look.width - 3;
        EXPECT_LT(ColorDistance(on.At(right, 2), off.At(right, 2)), 0.02f);
    }
}

TEST_F(BloomTest, TheHudIsDrawnOverTheGlowUnblurred) {
    Reopen({false});
    const Pixels off = Shot();
    std::vector<Rect> boxes;
    for (const engine::Component* element :
         std::vector<const engine::Component*>{scene->score, scene->title, scene->buttonFace}) {
        Rect box = ScreenRect(*element);
        boxes.push_back({box.x - 12, box.y - 12, box.width + 24, box.height + 24});
    }
    Reopen({true});
    const Pixels on = Shot();
    for (const Rect& box : boxes) {
        float worst = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
                const int row = on.height - 1 - y;
                worst = std::max(worst, ColorDistance(on.At(x, row), off.At(x, row)));
            }
        }
        EXPECT_LT(worst, 0.02f) << "around the element at " << box.x << ", " << box.y;
    }
}

TEST_F(BloomTest, TheScreenshotKeySavesTheGlowAsShown) {
    Reopen({true});
    const std::vector<std::filesystem::path> shots = PressScreenshotKey();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(Pixels::LoadPicture(shots[0]).rgba == Shot().rgba);
}

}  // namespace
