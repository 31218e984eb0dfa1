// A frame of the game scene with its UI draw list, headless at 720 x 1280: the home screen against
// the privacy policy being scrolled a little every frame, back and forth over its whole length.
// The policy's text is laid out as lines of which only those near the viewport are active, so its
// frames cost the same whatever the policy's length. bench/scenes/check.sh prints the scrolling
// policy's frame against the home screen's (aim: no dearer).
#include <benchmark/benchmark.h>

#include "platform/desktop/ui_draw_list.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_list.h"
#include "progress/player_prefs_config.h"
#include "scenes/scenes.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

struct GameScene {
    engine::headless::Runner runner;

    GameScene() {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        engine::Settings::OpenInMemory();
        ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
        engine::Screen::SetSize(kWidth, kHeight);
        RegisterGameScenes();
        engine::SceneManager::LoadNow(1);
        runner.Frames(2);
    }
    ~GameScene() { engine::Engine::Reset(); }

    static void Click(const char* path) {
        engine::SceneObject::Find(path)->GetComponent<engine::Button>()->Click();
    }
    // A frame as the window runs it, short of the GL calls: the engine's frame, then the UI list.
    std::size_t Frame() {
        runner.Frame();
        return engine::desktop::BuildUiList(kWidth, kHeight).size();
    }
};

void BM_HomeScreenFrame(benchmark::State& state) {
    GameScene game;
    std::size_t items = 0;
    for (auto _ : state) items = game.Frame();
    state.counters["ui_items"] = static_cast<double>(items);
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_ScrollingPolicyFrame(benchmark::State& state) {
    GameScene game;
    GameScene::Click("Canvas/HomePanel/SettingButton");
    game.Frame();
    GameScene::Click("Canvas/SettingsPanel/Card/PrivacyPolicyButton");
    game.Frame();
    auto* list = engine::SceneObject::Find("Canvas/PrivacyPolicyPanel/Card/ScrollView")
                     ->GetComponent<engine::ScrollList>();
    // Canvas units a frame: 0 holds it still, 60 is a brisk drag (the whole policy in five
    // seconds).
    auto step = static_cast<float>(state.range(0));
    std::size_t items = 0;
    std::size_t mostItems = 0;
    for (auto _ : state) {
        const float before = list->content->anchoredPosition.y;
        list->ScrollBy({0, step});
        if (step != 0 && list->content->anchoredPosition.y == before) step = -step;  // turn back
        items = game.Frame();
        mostItems = std::max(mostItems, items);
    }
    state.counters["ui_items"] = static_cast<double>(items);
    state.counters["most_ui_items"] = static_cast<double>(mostItems);
}
BENCHMARK(BM_ScrollingPolicyFrame)->Arg(0)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
