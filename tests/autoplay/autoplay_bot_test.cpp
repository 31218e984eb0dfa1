#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "autoplay/autoplay.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "run/pipe.h"
#include "sdk/java_side.h"
#include "sdk/u8sdk_interface.h"
#include "tests/game_scene_fixture/game_scene_test.h"

using State = GameManager::GameState;

namespace {

float BallAngle(const GameManager& game) {
    engine::Vec3 p = game.player->GetTransform().Position();
    return glm::degrees(std::atan2(p.y, p.x));
}

class AutoplayBotTest : public GameSceneTest {
  protected:
    void TearDown() override {
        SetJavaSideReady(false);
        GameSceneTest::TearDown();
    }
    nlohmann::json Summary() const { return nlohmann::json::parse(AutoplaySummaryLine()); }
};

}  // namespace

TEST_F(AutoplayBotTest, StartsARunFromTheHomeScreenWithThePlayButton) {
    LoadMain();
    EnableAutoplay();
    EXPECT_EQ(Summary()["runs"], 0);
    ASSERT_TRUE(run.RunUntil([this] { return Game().State() == State::PLAYING; }, 3.0));
    EXPECT_FALSE(Shown("Canvas/HomePanel"));
    EXPECT_EQ(Summary()["runs"], 1);
}

TEST_F(AutoplayBotTest, SteersWithTheKeysOnly) {
    LoadMain();
    EnableAutoplay();
    ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying(); }, 3.0));
    std::set<int> turns;
    float last = BallAngle(Game());
    bool keyHeld = false;
    for (int step = 0; step < 600 && Game().IsPlaying(); ++step) {
        run.Frame();
        float now = BallAngle(Game());
        float turn = std::remainder(now - last, 360.0f);
        // A frame holds at most one fixed step more than another: 0 to 2 key steps of 5.
        turns.insert(static_cast<int>(std::lround(turn)));
        EXPECT_NEAR(turn, 5.0f * std::round(turn / 5.0f), 1e-2f);
        keyHeld = keyHeld || engine::Input::GetAxisRaw("Horizontal") != 0;
        last = now;
    }
    EXPECT_TRUE(keyHeld);
    EXPECT_GT(turns.size(), 1u);
}

TEST_F(AutoplayBotTest, PassesRingsAndCollectsRubies) {
    LoadMain();
    EnableAutoplay();
    run.RunFor(60.0);
    nlohmann::json summary = Summary();
    EXPECT_GE(summary["bestScore"], 30);
    EXPECT_GE(summary["rubies"], 1);
    EXPECT_GT(summary["peakLiveObjects"], 0);
    EXPECT_GE(summary["peakLiveObjects"], engine::Engine::LiveObjectCount());
}

TEST_F(AutoplayBotTest, RevivesThroughTheVideoOnceARunThenPlaysOn) {
    // The default interface answers requests, and the test plays the Java side's part.
    U8SDKInterface::Instance();
    SetJavaSideReady(true);
    LoadMain();
    EnableAutoplay();
    ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying(); }, 3.0));
    run.RunFor(2.0);
    Crash();
    const int score = Game().Score();
    // The bot asks for the video; the Java side answers that it was watched.
    ASSERT_TRUE(
        run.RunUntil([] { return U8SDKInterface::Instance()->OnRewardVideo != nullptr; }, 3.0));
    engine::Messages::Clear();  // the default side's own "not watched": this test is the Java side
    U8SDKInterface::Instance()->OnRewardVideo("1");
    ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying(); }, 2.0));
    EXPECT_EQ(Game().Score(), score);
    EXPECT_EQ(Summary()["runs"], 1);

    // The second crash of the run, once the ball is breakable again, is not revived: the offer
    // runs out and the bot goes on.
    run.RunFor(5.5);
    U8SDKInterface::Instance()->OnRewardVideo = nullptr;
    Crash();
    ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying(); }, 12.0));
    EXPECT_EQ(U8SDKInterface::Instance()->OnRewardVideo, nullptr);
    EXPECT_EQ(Summary()["runs"], 2);
}

TEST_F(AutoplayBotTest, WithoutAJavaSideItNeverWaitsForAVideo) {
    LoadMain();
    EnableAutoplay();
    ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying(); }, 3.0));
    Crash();
    ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying(); }, 12.0));
    EXPECT_EQ(U8SDKInterface::Instance()->OnRewardVideo, nullptr);
    EXPECT_EQ(Summary()["runs"], 2);
}
