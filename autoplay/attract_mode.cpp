#include "autoplay/attract_mode.h"

#include <algorithm>
#include <utility>

#include "autoplay/autoplay_bot.h"
#include "autoplay/pilot.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"
#include "run/game_manager.h"
#include "scenes/palette.h"
#include "scenes/ui_kit.h"
#include "shell/c_utils.h"

namespace autoplay {
namespace {

constexpr int kGameScene = 1;

namespace colors = scenes::palette::ui;
using scenes::ui::Place;

constexpr int kOverEverything = 100;  // canvas order: above the game's own screens

// The centre of a control in screen pixels, where a player would press it.
engine::Vec2 ScreenCentre(const engine::Control& control) {
    const auto* rect = control.GetComponent<engine::RectTransform>();
    const engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    const auto* scaler = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
    if (!rect || !scaler) return engine::Vec2(-1.0f);
    engine::Rect r = rect->CanvasRect();
    return engine::Vec2(r.x + r.width / 2, r.y + r.height / 2) * scaler->ScaleFactor();
}

// The idle home screen: the game scene's controller waits in READY with its home panel up and
// nothing over it (no shop, settings or dialog), so that a press on the play button would reach
// the play button.
bool HomeScreenShown() {
    const GameManager* game = GameManager::instance.Get();
    if (!game || game->State() != GameManager::GameState::READY) return false;
    if (!game->homePanel || !game->homePanel->ActiveInHierarchy()) return false;
    engine::Button* play = FindButton(kPlayButton);
    return play && engine::Ui::ControlAt(ScreenCentre(*play)) == play;
}

// Turns the demo's own object into a small overlay that says the game is playing itself ("演示")
// and how to take over; it goes when the demo's object goes.
void AddDemoBanner(engine::SceneObject& demo) {
    engine::Scene* scene = engine::SceneManager::Active();
    if (!scene) return;
    demo.AddComponent<engine::RectTransform>();
    auto& canvas = demo.AddComponent<engine::Canvas>();
    canvas.scaleMode = engine::Canvas::ScaleMode::Expand;
    canvas.sortingOrder = kOverEverything;
    // Low on the screen, clear of the HUD's score and counters at the top.
    engine::SceneObject& pill =
        scenes::ui::Picture(*scene, "DemoBanner", demo, "rounded", colors::kPill,
                            Place::Anchored({0.5f, 0.0f}, {0, 150}, {520, 120}))
            .Object();
    scenes::ui::Label(*scene, "Title", pill, "演示", {44, colors::kGold, true},
                      Place::Centered({0, 22}, {480, 56}));
    scenes::ui::Label(*scene, "Hint", pill, "点击屏幕或按任意键回到主页",
                      {28, colors::kText, false}, Place::Centered({0, -28}, {480, 40}));
}

}  // namespace

void AttractWatcher::OnCreate() {
    // The store goes back once the demo's scene is gone and the fresh one is built, before any of
    // its objects start: nothing the demo's last frame writes survives, nor the reload's own count
    // of scene entries, and the fresh home screen starts from the player's progress.
    sceneLoaded_ = engine::SceneManager::SceneLoaded().Add(
        *this,
        [this](engine::Scene&) {
            if (demo_ && demo_->ending) PutBack();
        },
        "AttractWatcher.PutBack");
}

void AttractWatcher::OnDestroy() {
    engine::SceneManager::SceneLoaded().Remove(sceneLoaded_);
    EndWithTheApp();
}

void AttractWatcher::OnAppQuit() {
    EndWithTheApp();
}

void AttractWatcher::EndWithTheApp() {
    // Quitting during a demo quits from the home screen the player left.
    if (!demo_) return;
    StopBot();
    PutBack();
}

void AttractWatcher::OnFrame() {
    if (!demo_) {
        WatchHomeScreen();
        return;
    }
    if (demo_->ending) return;
    if (engine::Input::LastPlayerActivity() != demo_->activityBefore) {
        EndDemo();
    } else {
        GoHomeAfterTheRun();
    }
}

void AttractWatcher::WatchHomeScreen() {
    if (!HomeScreenShown()) {
        homeSince_.reset();
        return;
    }
    const double now = engine::Time::RealTime();
    if (!homeSince_) homeSince_ = now;
    const double idleSince = std::max(*homeSince_, engine::Input::LastPlayerActivity());
    if (now - idleSince >= kIdleSeconds) StartDemo();
}

void AttractWatcher::StartDemo() {
    engine::Log::Info("attract mode: demo started");
    PreDemoState kept = PreDemoState::Keep();
    engine::SceneObject& bot = engine::SceneObject::Create(kDemoObjectName);
    engine::SceneObject::KeepAcrossScenes(&bot);
    bot.AddComponent<AutoplayBot>(AutoplayBot::Revives::Never);
    AddDemoBanner(bot);
    demo_ = Demo{std::move(kept), &bot, engine::Input::LastPlayerActivity(), false, std::nullopt};
}

void AttractWatcher::GoHomeAfterTheRun() {
    const GameManager* game = GameManager::instance.Get();
    const bool over = game && game->State() == GameManager::GameState::PAUSED &&
                      game->gameoverPanel && game->gameoverPanel->ActiveInHierarchy();
    if (!over) {
        demo_->overSince.reset();
        return;
    }
    const double now = engine::Time::GameTime();
    if (!demo_->overSince) demo_->overSince = now;
    if (now - *demo_->overSince >= kGameOverSeconds) {
        demo_->overSince.reset();
        CUtils::LoadScene(kGameScene, false);
    }
}

void AttractWatcher::StopBot() {
    engine::SceneObject::Destroy(demo_->bot.Get());
    Pilot::Release();
}

void AttractWatcher::EndDemo() {
    engine::Log::Info("attract mode: demo ended by the player");
    StopBot();
    demo_->ending = true;
    CUtils::LoadScene(kGameScene, false);
}

void AttractWatcher::PutBack() {
    demo_->kept.PutBack();
    demo_.reset();
    homeSince_.reset();
}

}  // namespace autoplay

void EnableAttractMode() {
    engine::SceneObject& host = engine::SceneObject::Create("AttractMode");
    engine::SceneObject::KeepAcrossScenes(&host);
    host.AddComponent<autoplay::AttractWatcher>();
}
