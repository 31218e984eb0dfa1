#include <gtest/gtest.h>

#include "tests/desktop/window_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::desktop::Pixels;

// Rows across the ball whose first pixel past the solid red is a blend of red and the tube
// behind it: the anti-aliased edge.
int BlendedEdgeRows(const Pixels& shot, Vec2 centre, float radius) {
    const Color red(1, 0, 0, 1);
    int blended = 0;
    // Rows beyond 0.7 of the radius are left out, as the outline there runs closer to horizontal
    // than to vertical.
    for (int dy = static_cast<int>(-radius * 0.7f); dy <= static_cast<int>(radius * 0.7f); ++dy) {
        int y = static_cast<int>(centre.y) + dy;
        int x = static_cast<int>(centre.x);
        while (x < centre.x + radius + 4 && ColorDistance(shot.At(x, y), red) < 0.1f) ++x;
        // Four pixels further on is taken as pure background. At a hard edge the first pixel past
        // the red already matches it; a blended one differs from both.
        Color behind = shot.At(x + 4, y);
        if (ColorDistance(shot.At(x, y), behind) > 0.1f) ++blended;
    }
    return blended;
}

class EdgeTest : public WindowTest {
  protected:
    int EdgeRows() {
        auto& flat = scene->ball->InstanceMaterial();
        // Without lighting the whole ball is one colour, so leaving pure red marks the outline and
        // not a shaded area.
        flat.shading = engine::Shading::Unlit;
        flat.SetColor("_Color", Color(1, 0, 0, 1));
        Frame();
        engine::Vec3 at = scene->ball->GetTransform().Position();
        Vec2 centre = PixelOf(at);
        float radius = glm::length(PixelOf(at + engine::Vec3(0.3f, 0, 0)) - centre);
        return BlendedEdgeRows(Shot(), centre, radius);
    }
};

// At the window's own resolution: a world drawn smaller is stretched with filtering, which
// softens its edges without any samples.
class PlainEdges : public EdgeTest {
    void SetUp() override {
        worldScale = 1.0f;
        multisamples = 0;
        WindowTest::SetUp();
    }
};
class SmoothEdges : public EdgeTest {
    void SetUp() override {
        worldScale = 1.0f;
        multisamples = 4;
        WindowTest::SetUp();
    }
};

TEST_F(PlainEdges, SoftwareGlDrawsWithoutMultisamplingByDefault) {
    EXPECT_EQ(window->Multisamples(), 0);
    EXPECT_LT(EdgeRows(), 6);
}

TEST_F(SmoothEdges, MultisampledFramesBlendTheBallIntoTheTube) {
    EXPECT_EQ(window->Multisamples(), 4);
    EXPECT_GT(EdgeRows(), 20);
    // Everything else is drawn as before.
    Color ballCentre =
        Shot().At(static_cast<int>(PixelOf(scene->ball->GetTransform().Position()).x),
                  static_cast<int>(PixelOf(scene->ball->GetTransform().Position()).y));
    EXPECT_LT(ColorDistance(ballCentre, Color(1, 0, 0, 1)), 0.02f);
}

}  // namespace
