// Every screen the player can reach, on every screen shape from a tall phone to a wide monitor:
// nothing off the screen, nothing on top of something it should not cover, the ball in view,
// and on screens of a phone's size or more, text and controls drawn large enough to read and
// press: a wide screen does not shrink the portrait layout to its height.
// The screens are found by playing: from the home screen every shown control is clicked, and a
// run is crashed, until no new panel turns up; panels added to the scene are covered as they come.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <sstream>

#include "platform/camera.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"
#include "run/track_measures.h"
#include "tests/game_scene_fixture/game_scene_test.h"
#include "tests/layout/screen_inventory.h"

namespace {

struct Size {
    int width, height;
};
// Last, a tall screen again after the wide ones, as a turned tablet shows: what moved for them
// moves back.
constexpr Size kSizes[] = {{360, 640},  {600, 1300},  {720, 1280},  {1000, 1000}, {1024, 768},
                           {1280, 720}, {1920, 1080}, {2560, 1080}, {600, 1300}};
constexpr float kSafeMargin = 8.0f;  // canvas units kept clear at every edge
// On screens at least this many pixels on their shorter side, the least size in pixels of a
// line of text and of a control's shorter side.
constexpr int kReadableScreen = 720;
constexpr float kMinTextPixels = 18.0f;
constexpr float kMinControlPixels = 48.0f;  // a touch target's usual least size
constexpr int kMaxClicks = 4;               // deepest path from the home screen that is explored
constexpr double kSettleSeconds = 1.2;      // for panels to finish moving in

// One step of a path through the screens: a control's path, or crashing the running ball.
constexpr const char* kCrash = "(crash)";
constexpr const char* kTimeOut = "(countdown runs out)";
using Path = std::vector<std::string>;

std::string Describe(const Path& path) {
    std::string out = "home";
    for (const std::string& step : path) out += " > " + step;
    return out;
}

// The active panels: the canvas's shown layers and every object tagged "Panel".
std::string PanelsShown() {
    std::set<std::string> names;
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    if (!canvas) return "";
    std::deque<engine::SceneObject*> open{canvas};
    while (!open.empty()) {
        engine::SceneObject* object = open.front();
        open.pop_front();
        if (!object->ActiveInHierarchy()) continue;
        if (object->Parent() == canvas || object->CompareTag("Panel")) names.insert(object->Path());
        for (engine::SceneObject* child : object->Children()) open.push_back(child);
    }
    std::string key;
    for (const std::string& name : names) key += name + ";";
    return key;
}

// The controls a player can press: shown, taking presses and not under another layer, by path.
std::vector<std::string> PressableControls() {
    std::set<std::string> paths;
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    if (!canvas) return {};
    const float scale = canvas->GetComponent<engine::Canvas>()->ScaleFactor();
    for (engine::Control* control : canvas->GetComponentsInChildren<engine::Control>()) {
        auto* rect = control->GetComponent<engine::RectTransform>();
        if (!rect || !control->AcceptsPointer()) continue;
        if (engine::Ui::ControlAt(rect->CanvasRect().Center() * scale) == control)
            paths.insert(control->Object().Path());
    }
    return {paths.begin(), paths.end()};
}

class LayoutTest : public GameSceneTest {
  protected:
    // A fresh game taken along a path; false when a step cannot be taken.
    bool Reach(const Path& path) {
        TearDown();
        SetUp();
        engine::Screen::SetSize(720, 1280);
        LoadMain();
        for (const std::string& step : path) {
            if (step == kCrash) {
                Crash();
            } else if (step == kTimeOut) {
                run.RunFor(6.0);
            } else {
                engine::SceneObject* object = engine::SceneObject::Find(step);
                auto* control = object ? object->GetComponent<engine::Control>() : nullptr;
                if (!control || !control->AcceptsPointer()) return false;
                control->Click();
            }
            run.RunFor(kSettleSeconds);
        }
        return true;
    }

    // Every screen reachable from home, by the shortest path that shows it.
    std::vector<Path> ExploreScreens() {
        std::vector<Path> screens;
        std::set<std::string> seen;
        std::deque<Path> open{Path{}};
        while (!open.empty()) {
            Path path = open.front();
            open.pop_front();
            if (!Reach(path)) continue;
            // A screen is what is shown and what can be pressed on it.
            std::string screen = PanelsShown();
            for (const std::string& control : PressableControls()) screen += control + ";";
            if (!seen.insert(screen).second) continue;
            screens.push_back(path);
            if (static_cast<int>(path.size()) >= kMaxClicks) continue;
            std::vector<std::string> steps = PressableControls();
            if (Game().IsPlaying()) steps.push_back(kCrash);
            if (Shown("Canvas/ContinuePanel")) steps.push_back(kTimeOut);
            for (const std::string& step : steps) {
                Path next = path;
                next.push_back(step);
                open.push_back(next);
            }
        }
        return screens;
    }

    void ExpectBallInView(const Size& size) {
        const engine::Camera& camera = *engine::Camera::Main();
        for (float radius : {track::kTubeRadius, track::kRingOuterRadius}) {
            for (int degrees = 0; degrees < 360; degrees += 15) {
                float a = glm::radians(static_cast<float>(degrees));
                engine::Vec3 at = camera.WorldToScreenPoint(
                    {radius * std::cos(a), radius * std::sin(a), -track::kBallRadius});
                EXPECT_GT(at.z, 0.0f);
                EXPECT_TRUE(at.x >= 0 && at.x <= size.width && at.y >= 0 && at.y <= size.height)
                    << "the circle of radius " << radius << " at " << degrees << "° is drawn at ("
                    << at.x << ", " << at.y << "), off a " << size.width << "x" << size.height
                    << " screen";
            }
        }
    }
};

TEST_F(LayoutTest, EveryScreenFitsEveryScreenShape) {
    std::vector<Path> screens = ExploreScreens();
    // At least home, the running HUD, pause, game over with the continue offer, and the offer
    // run out; more as panels are added.
    ASSERT_GE(screens.size(), 5u);
    for (const Path& path : screens) {
        ASSERT_TRUE(Reach(path)) << Describe(path);
        const std::string panels = PanelsShown();
        for (const Size& size : kSizes) {
            engine::Screen::SetSize(size.width, size.height);
            run.Frame();
            SCOPED_TRACE(Describe(path) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height) + " showing " + panels);
            const layout::Inventory inventory = layout::TakeInventory();
            for (const std::string& fault : layout::Faults(inventory, kSafeMargin))
                ADD_FAILURE() << fault;
            if (std::min(size.width, size.height) >= kReadableScreen) {
                const float scale = engine::SceneObject::Find("Canvas")
                                        ->GetComponent<engine::Canvas>()
                                        ->ScaleFactor();
                for (const std::string& fault :
                     layout::SmallFaults(inventory, scale, kMinTextPixels, kMinControlPixels))
                    ADD_FAILURE() << fault;
            }
            ExpectBallInView(size);
        }
    }
}

}  // namespace
