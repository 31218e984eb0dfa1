// A script's pointer as a hand moves it: a drag scrolls a list as far as it went, however the
// script spells it, and a tap within one frame is still a tap.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/script.h"
#include "app/script_player.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "shell/screen_dump.h"
#include "shop/shop_panel.h"
#include "tests/game_scene_fixture/game_scene_test.h"

namespace {

const std::string kShop = "Canvas/ShopPanel";
const std::string kList = kShop + "/Card/BallScroll/View";

class ScriptPointerTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadMain();
        Click("Canvas/HomePanel/ShopButton");
        run.Frame();
    }
    static float CanvasScale() {
        return engine::SceneObject::Find("Canvas")->GetComponent<engine::Canvas>()->ScaleFactor();
    }
    static float Scrolled() {
        return engine::SceneObject::Find(kList + "/Content")
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition.y;
    }
    // The centre of a control, as a script's "X Y" (viewport coordinates).
    static std::string At(const std::string& path, float up = 0) {
        auto* rect = engine::SceneObject::Find(path)->GetComponent<engine::RectTransform>();
        const engine::Vec2 pixels = rect->CanvasRect().Center() * CanvasScale();
        return std::to_string(pixels.x / engine::Screen::Width()) + " " +
               std::to_string(pixels.y / engine::Screen::Height() + up);
    }
    // Plays pointer commands, each "WHEN ACTION X Y" with WHEN in seconds from now, as the
    // headless run does: the commands due, then the frame.
    void Play(const std::vector<std::pair<double, std::string>>& commands) {
        const double start = engine::Time::RealTime();
        std::string text;
        for (const auto& [when, command] : commands) {
            text += "at " + std::to_string(start + when) + " pointer " + command + "\n";
        }
        std::ostringstream out;
        ScriptPlayer script(ParseScript(text, false), out);
        for (int frame = 0; frame < 60; ++frame) {
            ASSERT_TRUE(script.RunDue(engine::Time::RealTime()));
            run.Frame();
        }
    }
};

TEST_F(ScriptPointerTest, ADragScrollsTheListAsFarAsItWentHoweverItEnds) {
    constexpr float kUp = 0.1f;
    const std::string cell = kList + "/Content/Ball4";
    struct Case {
        const char* named;
        std::vector<std::pair<double, std::string>> commands;
    };
    const std::string from = At(cell), to = At(cell, kUp);
    const std::vector<Case> cases = {
        {"moved, then released where it went",
         {{0.1, "down " + from}, {0.3, "move " + to}, {0.5, "up " + to}}},
        {"released away from the press", {{0.1, "down " + from}, {0.5, "up " + to}}},
        {"moved and released in one frame",
         {{0.1, "down " + from}, {0.3, "move " + to}, {0.3, "up " + to}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const float before = Scrolled();
        Play(c.commands);
        EXPECT_NEAR(Scrolled() - before, kUp * engine::Screen::Height() / CanvasScale(), 0.5f);
        EXPECT_EQ(screen_dump::VisiblePrompt(), "") << "the drag did not tap the cell";
        Play({{0.1, "down " + to}, {0.5, "up " + from}});  // back to the top
    }
}

TEST_F(ScriptPointerTest, APressAndAReleaseInOneFrameAreATap) {
    auto* shop = engine::SceneObject::Find(kShop)->GetComponent<ShopPanel>();
    ASSERT_TRUE(shop->IsBallTab());
    const std::string tab = At(kShop + "/Card/BgTab");
    Play({{0.1, "down " + tab}, {0.1, "up " + tab}});
    EXPECT_FALSE(shop->IsBallTab()) << "the background tab was tapped";
}

}  // namespace
