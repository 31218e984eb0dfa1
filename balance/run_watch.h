#pragma once

#include <optional>
#include <vector>

#include "balance/records.h"
#include "balance/simulated_sdk.h"
#include "run/game_manager.h"

namespace balance {

// Watches one sitting from outside the game, frame by frame, as a designer looking over the
// player's shoulder would: when a run starts and ends, its score, speed and rubies, its crashes,
// the offers and revives, and which rubies the balance was credited for.
class RunWatch {
  public:
    RunWatch(int session, const SimulatedSdk& sdk, SessionRecord& sitting,
             std::vector<RunRecord>& runs);
    ~RunWatch();
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    void AfterFrame();
    // The sitting ends: a run still open ends with it.
    void Finish();
    bool RunOpen() const { return open_.has_value(); }
    // The run has ended and its end screen (replay or home) is up.
    bool AtRunEnd() const { return atRunEnd_; }

  private:
    struct Open {
        RunRecord record;
        GameManager* game;
        int lastRuby;
        bool crashed = false;  // its game-over screen is up
    };

    void Start(GameManager& game);
    void Follow(GameManager& game);
    void Close();
    void OnLiveStep();
    void OnCredit(int amount);

    int session_;
    const SimulatedSdk& sdk_;
    SessionRecord& sitting_;
    std::vector<RunRecord>& runs_;
    std::optional<Open> open_;
    int runsSeen_ = 0;
    int videosSeen_ = 0;
    bool atRunEnd_ = false;
    std::uint64_t stepHandle_;
    std::uint64_t creditHandle_;
};

}  // namespace balance
