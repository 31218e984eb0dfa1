#include "autoplay/attract_watcher.h"

#include <algorithm>
#include <utility>

#include "autoplay/autoplay_bot.h"
#include "autoplay/demo_banner.h"
#include "autoplay/home_screen.h"
#include "autoplay/pilot.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "run/game_manager.h"
#include "shell/c_utils.h"

namespace autoplay {
namespace {

constexpr int kGameScene = 1;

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
