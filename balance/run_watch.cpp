/*
 * Builds run records by comparing the game after each frame with what was seen before, and
 * opening, updating or closing the one open run. Two callbacks add live time and credited rubies
 * in between. A record reaches runs_ only through Close, which the destructor does not call, so
 * Finish has to come before destruction.
 */
#include "balance/run_watch.h"

#include <algorithm>

#include "autoplay/autoplay.h"
#include "autoplay/autoplay_bot.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "progress/currency_controller.h"
#include "run/pipe.h"

namespace balance {
namespace {

bool Shown(const char* path) {
    const engine::Button* button = autoplay::FindButton(path);
    return button && button->Object().ActiveInHierarchy();
}

}  // namespace

RunWatch::RunWatch(int session, const SimulatedSdk& sdk, SessionRecord& sitting,
                   std::vector<RunRecord>& runs)
    : session_(session),
      sdk_(sdk),
      sitting_(sitting),
      runs_(runs),
      stepHandle_(engine::Engine::FixedStepDone().Add([this] { OnLiveStep(); })),
      creditHandle_(CurrencyController::onBallanceIncreased.Add([this](int v) { OnCredit(v); })) {}

RunWatch::~RunWatch() {
    engine::Engine::FixedStepDone().Remove(stepHandle_);
    CurrencyController::onBallanceIncreased.Remove(creditHandle_);
}

void RunWatch::AfterFrame() {
    GameManager* game = GameManager::instance.Get();
    // Going home reloads the scene: whatever run was open is over.
    if (open_ && open_->game != game) Close();
    int videos = sdk_.Count().videos;
    // One counter serves both kinds: a rise from 2 to 3 is a revive video while a run is open, a
    // shop video otherwise.
    if (videos > videosSeen_) {
        if (open_) {
            open_->record.reviveAsked = true;
            sitting_.reviveVideos += videos - videosSeen_;
        } else {
            sitting_.shopVideos += videos - videosSeen_;
        }
        videosSeen_ = videos;
    }
    if (!game) return;
    if (autoplay::SessionTally().runs > runsSeen_) {
        runsSeen_ = autoplay::SessionTally().runs;
        // Start would overwrite the open record, and it counts runs_ for the new index, so the old
        // run is pushed first.
        if (open_) Close();
        Start(*game);
    }
    // Follow comes before the end check so that this frame's score and rubies still reach the
    // record.
    if (open_) Follow(*game);
    bool ended = Shown(autoplay::kReplayButton) || Shown(autoplay::kBackButton);
    if (ended && open_) Close();
    atRunEnd_ = ended;
}

void RunWatch::Start(GameManager& game) {
    RunRecord run;
    run.session = session_;
    // With two runs of this sitting already closed, the next gets index 2.
    run.indexInSession = static_cast<int>(std::count_if(
        runs_.begin(), runs_.end(), [this](const RunRecord& r) { return r.session == session_; }));
    run.sessionMinute = engine::Time::GameTime() / 60.0;
    run.startSpeed = Pipe::MOVE_SPEED;
    run.peakSpeed = Pipe::MOVE_SPEED;
    open_ = Open{run, &game, game.Ruby()};
}

void RunWatch::Follow(GameManager& game) {
    RunRecord& run = open_->record;
    run.score = std::max(run.score, game.Score());
    run.peakSpeed = std::max(run.peakSpeed, Pipe::MOVE_SPEED);
    // Only rises count: readings of 3, 5, 0, 1 add 2 and then 1.
    if (game.Ruby() > open_->lastRuby) run.rubiesCollected += game.Ruby() - open_->lastRuby;
    open_->lastRuby = game.Ruby();
    bool overScreen = game.gameoverPanel && game.gameoverPanel->ActiveInHierarchy();
    // The panel can stay up for many frames; the flag makes that one offer until play resumes.
    if (overScreen && !open_->crashed) {
        open_->crashed = true;
        ++run.offers;
        if (!run.firstDeathSeconds) run.firstDeathSeconds = run.liveSeconds;
    } else if (open_->crashed && game.IsPlaying()) {
        open_->crashed = false;
        run.revived = true;
    }
}

void RunWatch::Close() {
    runs_.push_back(open_->record);
    open_.reset();
}

void RunWatch::Finish() {
    if (open_) Close();
}

void RunWatch::OnLiveStep() {
    GameManager* game = GameManager::instance.Get();
    // open_->game comes from a reference, so a null game fails the comparison before it is used.
    if (open_ && game == open_->game && game->IsPlaying()) {
        open_->record.liveSeconds += engine::Time::kFixedStep;
    }
}

void RunWatch::OnCredit(int amount) {
    if (open_) {
        open_->record.rubiesCredited += amount;
    } else {
        sitting_.shopCredits += amount;
    }
}

}  // namespace balance
