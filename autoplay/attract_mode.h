#pragma once

#include <cstdint>
#include <optional>

#include "autoplay/pre_demo_state.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// The attract mode of the home screen, for runs a player sits at: after 20 s of real time on the
// home screen with no key, pointer, wheel or stick touched, the autoplay bot plays a demo (without
// rewarded videos) until the player touches one; then the player's progress and the scroll speed
// are exactly as they were and a fresh home screen is up. Call once the first scene is loaded; not
// together with --autoplay or a script, whose clicks and waits are not a player's.
void EnableAttractMode();

namespace autoplay {

// The attract mode on its persistent object. When the home screen has been up for a while with
// no hand on a device, it starts a demo: the autoplay bot plays from the home screen (never asking
// for a rewarded video), and after each crash the demo goes home and plays again. The first touch
// of a key, the pointer, the wheel or a stick ends the demo at once: the bot lets go, the store and
// the scroll speed are put back as they were, and the game scene is reloaded, so the player lands
// on a fresh home screen and the touch clicks nothing.
class AttractWatcher : public engine::ComponentOf<AttractWatcher> {
  public:
    // Real seconds of an untouched home screen before a demo starts.
    static constexpr double kIdleSeconds = 20.0;
    // Game seconds the game-over screen of a demo's run stays up before the demo goes home. The
    // continue countdown runs out after four, and its end shows an interstitial advert, which a
    // demo must not bring up for nobody: the demo goes home by a plain reload before that.
    static constexpr double kGameOverSeconds = 2.5;
    static constexpr const char* kDemoObjectName = "AttractDemo";

    void OnCreate() override;
    void OnFrame() override;
    void OnAppQuit() override;
    void OnDestroy() override;

  private:
    struct Demo {
        PreDemoState kept;
        engine::Ref<engine::SceneObject> bot;
        double activityBefore;            // the last player activity when it began
        bool ending = false;              // the reload that ends it is pending
        std::optional<double> overSince;  // game time its run's game-over screen came up
    };

    void WatchHomeScreen();
    void StartDemo();
    void GoHomeAfterTheRun();
    // Stops the bot and lets go of its keys; the reload, or the app's end, follows.
    void StopBot();
    void EndDemo();
    // The app ends during a demo: no reload, the progress goes straight back.
    void EndWithTheApp();
    void PutBack();

    std::optional<Demo> demo_;
    std::optional<double> homeSince_;  // real time the idle home screen came up
    std::uint64_t sceneLoaded_ = 0;
};

}  // namespace autoplay
