#include <gtest/gtest.h>

#include "autoplay/pilot.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "run/pipe.h"
#include "tests/game_scene_fixture/game_scene_test.h"

namespace {

// Short of 50, where the speed would step up.
constexpr int kRings = 45;

// Steering as well as the controls allow, with no reaction time: a ring that such a player
// cannot pass at some speed is a ring that cannot be passed. The speed rises by a tenth every 50
// points and never falls, so no track is passable at every speed there is; up to 1.5, which
// takes a session 500 points, every ring must be. (Rings come every 16 units and a key turns the
// ball 5 degrees a step, so from about 1.7 on some turns between two rings are too long.)
class PerfectPilotTest : public GameSceneTest, public ::testing::WithParamInterface<float> {};

}  // namespace

TEST_P(PerfectPilotTest, PassesEveryRingAtThisSpeed) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        LoadMain();
        Pipe::MOVE_SPEED = GetParam();
        autoplay::Pilot pilot(seed, autoplay::Reflexes::Perfect());
        auto steering = engine::Engine::FixedStepDone().Add([&] {
            if (Game().IsPlaying()) pilot.Step(Game());
        });
        Game().StartGame();
        run.RunUntil([this] { return Game().Score() >= kRings || !Game().IsPlaying(); }, 120.0);
        engine::Engine::FixedStepDone().Remove(steering);
        EXPECT_TRUE(Game().IsPlaying()) << "crashed at score " << Game().Score();
        EXPECT_GE(Game().Score(), kRings);
        autoplay::Pilot::Release();
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, PerfectPilotTest, ::testing::Values(0.5f, 1.0f, 1.25f, 1.5f));
