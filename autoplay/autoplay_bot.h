#pragma once

#include <random>

#include "autoplay/pilot.h"
#include "autoplay/skill.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui/button.h"
#include "run/game_manager.h"

namespace autoplay {

// The controls the bot works, where the game scene has them under its canvas.
inline constexpr const char* kPlayButton = "HomePanel/PlayButton";
inline constexpr const char* kReviveButton = "ContinuePanel/Card/ReviveButton";
inline constexpr const char* kReplayButton = "ContinuePanel/ReplayButton";
inline constexpr const char* kBackButton = "ContinuePanel/BackButton";

// The button at a path under the game scene's canvas; null when there is none.
engine::Button* FindButton(const char* path);

// The bot on its persistent object: it works the screens with clicks on their real controls,
// leaves the steering to its pilot while a run is live, and keeps the session's tally.
class AutoplayBot : public engine::ComponentOf<AutoplayBot> {
  public:
    // Whether it revives through a rewarded video when one is offered. A demo on the idle home
    // screen must not ask for adverts that nobody asked to watch: it replays or goes home.
    enum class Revives { ThroughVideo, Never };

    explicit AutoplayBot(Revives revives = Revives::ThroughVideo, Skill skill = Skill::Pilot(),
                         Habits habits = {});

    void OnFrame() override;
    void OnFixedStep() override;
    void OnDisable() override;

  private:
    // What is on screen, as far as the bot's next move goes.
    enum class Screen { None, Home, Playing, Offer, Ended, Waiting };

    // The controls the bot uses, found once per game scene.
    struct Controls {
        engine::Ref<GameManager> game;
        engine::Ref<engine::Button> play;
        engine::Ref<engine::Button> revive;
        engine::Ref<engine::Button> replay;
        engine::Ref<engine::Button> back;
    };

    void FindControls(GameManager& game);
    Screen Look(const GameManager& game) const;
    void Act(GameManager& game);
    void StartedRun(const GameManager& game);
    void Count(GameManager& game);
    bool MayRevive() const;
    // Whether the player takes up the offer that has just come up, if a video is ready.
    bool WouldRevive();
    double ThinkingTime();

    std::mt19937 random_;
    Pilot pilot_;
    Revives revives_;
    Habits habits_;
    Controls controls_;
    Screen screen_ = Screen::None;
    double actAt_ = 0;
    bool revivedThisRun_ = false;
    bool wouldRevive_ = false;          // this offer
    engine::Ref<GameManager> counted_;  // the controller whose rubies are being counted
    int lastRuby_ = 0;
};

}  // namespace autoplay
