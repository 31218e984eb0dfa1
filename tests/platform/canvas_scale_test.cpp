// How an expanding canvas scales to the screen: the portrait reference fits every screen, and a
// wide size, where there is one, takes over on the screens it draws larger on.
#include <gtest/gtest.h>

#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "tests/platform/engine_fixture.h"

namespace {

class CanvasScaleTest : public EngineTest {
  protected:
    engine::Canvas& Expanding(engine::Vec2 wide) {
        auto& canvas = engine::SceneObject::Create("Canvas").AddComponent<engine::Canvas>();
        canvas.scaleMode = engine::Canvas::ScaleMode::Expand;
        canvas.wideReferenceSize = wide;
        return canvas;
    }
};

TEST_F(CanvasScaleTest, AWideSizeTakesOverOnlyWhereItDrawsLarger) {
    struct Case {
        int width, height;
        bool wide;
        float scale;
    };
    const Case cases[] = {
        {720, 1280, false, 1.0f},           // the reference itself
        {360, 640, false, 0.5f},            // a smaller phone
        {1000, 1000, false, 0.78125f},      // square: the portrait column still draws larger
        {1280, 720, true, 0.75f},           // the wide size's height fills the screen
        {1024, 768, true, 1024.0f / 1400},  // and here its width
        {2560, 1080, true, 1.125f},
    };
    engine::Canvas& canvas = Expanding({1400, 960});
    engine::Canvas& portraitOnly = Expanding({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(canvas.FitsWide(), c.wide);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale);
        // Either the whole portrait reference or the whole wide size is on the screen.
        const engine::Rect bounds = canvas.Bounds();
        EXPECT_TRUE((bounds.width >= 720 - 0.01f && bounds.height >= 1280 - 0.01f) ||
                    (bounds.width >= 1400 - 0.01f && bounds.height >= 960 - 0.01f));
        EXPECT_FALSE(portraitOnly.FitsWide());
        EXPECT_FLOAT_EQ(portraitOnly.ScaleFactor(), std::min(c.width / 720.0f, c.height / 1280.0f));
    }
}

}  // namespace
