#include "autoplay/autoplay_bot.h"

#include <algorithm>
#include <limits>
#include <string>

#include "autoplay/autoplay.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/replay_session.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "run/pipe.h"
#include "sdk/java_side.h"
#include "sdk/sdk_manager.h"

namespace autoplay {
namespace {

constexpr double kThinkMin = 0.6;  // seconds before the bot acts on a new screen
constexpr double kThinkMax = 1.4;

bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->Object().ActiveInHierarchy();
}

// Clicks a control as the player would; false when it is not on screen.
bool Click(const engine::Ref<engine::Button>& button) {
    if (!Shown(button)) return false;
    button->Click();
    return true;
}

// A video is on offer when the SDK has one ready and there is a Java side to play it.
bool VideoOffered() {
    // Whether there is a Java side is the outside world's too.
    return engine::ReplaySession::Answer("video offered to the bot", [] {
        return JavaSideReady() && SDKManager::Instance()->IsVideoFlag();
    });
}

// One draw from the engine's generator seeds the bot; its later choices come from random_.
std::uint32_t BotSeed() {
    return static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()));
}

}  // namespace

engine::Button* FindButton(const char* path) {
    const engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    if (!canvas) return nullptr;
    engine::Transform* found = canvas->GetTransform().Find(path);
    return found ? found->Object().GetComponent<engine::Button>() : nullptr;
}

AutoplayBot::AutoplayBot(Revives revives, Skill skill, Habits habits)
    : random_(BotSeed()), pilot_(random_(), skill), revives_(revives), habits_(habits) {}

void AutoplayBot::OnFixedStep() {
    GameManager* game = GameManager::instance.Get();
    if (game && game->IsPlaying()) {
        pilot_.Step(*game);
    } else {
        // Without this, a key held when the run stopped would stay down on the next screen.
        Pilot::Release();
    }
}

void AutoplayBot::OnFrame() {
    Tally& tally = SessionTally();
    tally.peakLiveObjects = std::max(tally.peakLiveObjects, engine::Engine::LiveObjectCount());
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    Count(*game);
    FindControls(*game);
    Screen now = Look(*game);
    if (now != screen_) {
        screen_ = now;
        actAt_ = engine::Time::GameTime() + ThinkingTime();
        if (now == Screen::Offer) wouldRevive_ = WouldRevive();
    }
    if (engine::Time::GameTime() >= actAt_) Act(*game);
}

void AutoplayBot::OnDisable() {
    Pilot::Release();
}

void AutoplayBot::FindControls(GameManager& game) {
    // A different controller means a new game scene, whose buttons must be looked up again.
    if (controls_.game.Get() == &game) return;
    controls_ = Controls{};
    controls_.game = &game;
    controls_.play = FindButton(kPlayButton);
    controls_.revive = FindButton(kReviveButton);
    controls_.replay = FindButton(kReplayButton);
    controls_.back = FindButton(kBackButton);
}

AutoplayBot::Screen AutoplayBot::Look(const GameManager& game) const {
    if (Shown(controls_.play)) return Screen::Home;
    if (game.IsPlaying()) return Screen::Playing;
    if (Shown(controls_.replay)) return Screen::Ended;
    // The revive button alone is not an offer; the continue countdown must be running too.
    if (Shown(controls_.revive) && game.continueTimer && game.continueTimer->IsRunning()) {
        return Screen::Offer;
    }
    return Screen::Waiting;
}

void AutoplayBot::Act(GameManager& game) {
    actAt_ = engine::Time::GameTime() + ThinkingTime();
    switch (screen_) {
        case Screen::Home:
            if (Click(controls_.play)) StartedRun(game);
            break;
        case Screen::Offer:
            // One video a run, as most players would.
            if (MayRevive() && VideoOffered() && Click(controls_.revive)) revivedThisRun_ = true;
            break;
        case Screen::Ended:
            if (std::bernoulli_distribution(habits_.replayChance)(random_)) {
                if (Click(controls_.replay)) StartedRun(game);
            } else {
                Click(controls_.back);
            }
            break;
        default:
            break;
    }
}

void AutoplayBot::StartedRun(const GameManager& game) {
    ++SessionTally().runs;
    revivedThisRun_ = false;
    lastRuby_ = game.Ruby();
}

void AutoplayBot::Count(GameManager& game) {
    Tally& tally = SessionTally();
    if (counted_.Get() != &game) {
        counted_ = &game;
        // A new controller's present count is the baseline, so rubies it starts with are not
        // tallied as collected.
        lastRuby_ = game.Ruby();
    }
    // Only rises count: 10 to 13 adds 3, a drop to 5 adds nothing, and 5 to 6 adds 1.
    if (game.Ruby() > lastRuby_) tally.rubies += game.Ruby() - lastRuby_;
    lastRuby_ = game.Ruby();
    tally.bestScore = std::max(tally.bestScore, game.Score());
    tally.maxMoveSpeed = std::max(tally.maxMoveSpeed, Pipe::MOVE_SPEED);
}

bool AutoplayBot::MayRevive() const {
    return revives_ == Revives::ThroughVideo && !revivedThisRun_ && wouldRevive_;
}

bool AutoplayBot::WouldRevive() {
    // A sure player draws nothing, so the demo's choices stay what they always were.
    return habits_.reviveChance >= 1.0 ||
           std::bernoulli_distribution(habits_.reviveChance)(random_);
}

double AutoplayBot::ThinkingTime() {
    return std::uniform_real_distribution(kThinkMin, kThinkMax)(random_);
}

}  // namespace autoplay
