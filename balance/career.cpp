/*
 * Plays one simulated player's sittings in order and gathers their records. Each sitting resets
 * the engine, starts the game on the kept store, lets the bot join after a first frame and then
 * runs frames until the sitting is over. After each frame a watch follows the runs, and a newly
 * seen home screen brings a shop visit and a look at what the player owns. The store is kept again
 * once the engine has quit, which carries progress into the next sitting.
 */
#include "balance/career.h"

#include <memory>
#include <random>

#include "autoplay/autoplay.h"
#include "autoplay/autoplay_bot.h"
#include "balance/kept_store.h"
#include "balance/run_watch.h"
#include "balance/shop_visit.h"
#include "balance/simulated_sdk.h"
#include "platform/engine.h"
#include "platform/headless/frame_clock.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "progress/player_prefs_config.h"
#include "scenes/scenes.h"
#include "sdk/java_side.h"

namespace balance {
namespace {

// A sitting that has not reached a run's end this long after its planned length ends anyway.
constexpr double kOvertimeSeconds = 600.0;
// Keeps the player's own draws apart from the SDK's and the game's, which share the seed.
constexpr std::uint32_t kHabitsSalt = 0x5BD1E995u;
constexpr std::uint32_t kAdvertsSalt = 0x9E3779B9u;
constexpr int kOwnedFromTheStart = 2;  // skin 0 and background 0

// Mixes the player's seed with the sitting's index, so a sitting can be replayed exactly from
// those two numbers while its neighbours get different seeds.
std::uint32_t SittingSeed(std::uint32_t playerSeed, int sitting) {
    std::seed_seq seq{playerSeed, static_cast<std::uint32_t>(sitting)};
    std::uint32_t seed = 0;
    seq.generate(&seed, &seed + 1);
    return seed;
}

// The game as it starts on a phone, with the lab's SDK and economy in place of the real ones.
SimulatedSdk& StartGame(const CareerPlan& plan, std::uint32_t seed, const KeptStore& store) {
    engine::Engine::Reset();
    engine::Log::SetQuiet(true);
    ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
    engine::Settings::OpenInMemory();
    // The kept entries need the store already open in memory, and they must be back before the
    // scene is loaded at the end.
    store.PutBack();
    Economy::SetForLab(plan.economy);
    engine::Random::Seed(seed);
    auto sdk = std::make_unique<SimulatedSdk>(plan.adverts, seed ^ kAdvertsSalt);
    // Taken before the pointer is moved away; the reference is good only as long as the SDK
    // interface holds the object.
    SimulatedSdk& kept = *sdk;
    U8SDKInterface::Use(std::move(sdk));
    SetJavaSideReady(true);
    engine::SceneManager::Register(1, "Main", scenes::BuildMainScene);
    engine::SceneManager::LoadNow(1);
    return kept;
}

// The tally is shared by the whole process, so it is cleared for this sitting. The bot's host
// survives scene loads and so goes on playing after a replay.
void JoinPlayer(const CareerPlan& plan) {
    autoplay::SessionTally() = {};
    engine::SceneObject& host = engine::SceneObject::Create("Autoplay");
    engine::SceneObject::KeepAcrossScenes(&host);
    host.AddComponent<autoplay::AutoplayBot>(autoplay::AutoplayBot::Revives::ThroughVideo,
                                             plan.skill, plan.model.habits);
}

class Sitting {
  public:
    Sitting(const CareerPlan& plan, int index, PlayerRecord& player, double minutesBefore)
        : plan_(plan),
          player_(player),
          index_(index),
          minutesBefore_(minutesBefore),
          random_(SittingSeed(plan.seed, index) ^ kHabitsSalt) {
        planned_ = 60.0 * std::uniform_real_distribution(plan.model.sessionMinutesMin,
                                                         plan.model.sessionMinutesMax)(random_);
    }

    SessionRecord Play(KeptStore& store) {
        SessionRecord sitting;
        engine::headless::Runner runner;
        SimulatedSdk& sdk = StartGame(plan_, SittingSeed(plan_.seed, index_), store);
        runner.Frame();
        JoinPlayer(plan_);
        {
            // The inner block ends the watch's life before the engine quits.
            RunWatch watch(index_, sdk, sitting, player_.runs);
            while (!Over(watch)) {
                runner.Frame(sdk.BeforeFrame(engine::headless::FrameClock::kFrame));
                watch.AfterFrame();
                AtHome(sitting);
            }
            watch.Finish();
        }
        sitting.playSeconds = engine::Time::GameTime();
        sitting.interstitials = sdk.Count().interstitials;
        engine::Engine::Quit();
        store.Keep();
        return sitting;
    }

  private:
    // The player quits at the end of the first run over their planned time.
    bool Over(const RunWatch& watch) const {
        double played = engine::Time::GameTime();
        // With 300 s planned, a run that ends at 290 s does not end the sitting, one that ends at
        // 340 s does, and at 900 s it ends even in the middle of a run.
        return (played >= planned_ && watch.AtRunEnd()) || played >= planned_ + kOvertimeSeconds;
    }

    void AtHome(SessionRecord& sitting) {
        GameManager* game = GameManager::instance.Get();
        // One visit per game manager: later frames on the same home screen return here.
        if (!game || game == visited_.Get()) return;
        bool home = game->State() == GameManager::GameState::READY && game->homePanel &&
                    game->homePanel->ActiveInHierarchy();
        if (!home) return;
        visited_ = game;
        VisitShop(*game, plan_.model.shopVideoChance, random_, sitting);
        NoteProgress(*game);
    }

    void NoteProgress(const GameManager& game) {
        Collection now = OwnedNow(game);
        // Minutes run on over the whole career: 12.5 before this sitting and 90 s into it make
        // 14.0.
        double minute = minutesBefore_ + engine::Time::GameTime() / 60.0;
        player_.itemsToOwn = now.listed - kOwnedFromTheStart;
        if (now.owned > kOwnedFromTheStart && !player_.firstDrawMinute) {
            player_.firstDrawMinute = minute;
        }
        // Without the check on the listed count, an empty collection would pass as complete, 0
        // being equal to 0.
        if (now.listed > 0 && now.owned == now.listed && !player_.allOwnedMinute) {
            player_.allOwnedMinute = minute;
        }
    }

    const CareerPlan& plan_;
    PlayerRecord& player_;
    int index_;
    double minutesBefore_;
    std::mt19937 random_;               // the player's choices outside the runs
    double planned_ = 0;                // seconds of play
    engine::Ref<GameManager> visited_;  // the home screen whose shop visit is done
};

}  // namespace

PlayerRecord PlayCareer(const CareerPlan& plan, const std::function<void()>& sittingDone) {
    PlayerRecord player;
    player.level = plan.level;
    player.player = plan.player;
    KeptStore store;
    for (int s = 0; s < plan.model.sessionsPerPlayer; ++s) {
        // The minutes are read before this sitting's record is added, so they cover the earlier
        // sittings only.
        Sitting sitting(plan, s, player, player.PlayMinutes());
        player.sessions.push_back(sitting.Play(store));
        if (sittingDone) sittingDone();
    }
    return player;
}

}  // namespace balance
