#include <gtest/gtest.h>

#include <vector>

#include "tests/run/run_fixture.h"

namespace {

constexpr engine::Vec3 kTubeAxis{0.0f, 0.0f, 1.0f};

// The run at the speeds the track reaches: the speed rises without bound and carries over
// between runs, and displays run at any rate.
class SpeedTableTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        LoadScene();
    }

    // A ring of the scene's template at local z, turned so that its one piece lies on the
    // ball's path (or left at the top of the tube, far from it), standing still.
    Brick& Ring(float z, bool onPath) {
        Brick& ring = PlaceBrick(z);
        run.Frame();  // its start turns it at random
        ring.GetTransform().SetRotation(engine::AngleAxis(onPath ? 180.0f : 0.0f, kTubeAxis));
        Steps(1);  // the physics pass sees it where it now stands, not turned on the spot
        return ring;
    }

    bool GameOverShown() const { return Game().gameoverPanel->ActiveSelf(); }
};

TEST_F(SpeedTableTest, APieceOnThePathBreaksTheBallAtEverySpeedAndStepPhase) {
    const std::vector<float> speeds = {0.5f, 0.86f, 1.0f, 2.0f, 4.0f, 12.4f, 30.0f};
    constexpr int kPhases = 20;
    for (bool onPath : {true, false}) {
        for (float speed : speeds) {
            for (int phase = 0; phase < kPhases; ++phase) {
                LoadScene();
                Pipe::MOVE_SPEED = speed;
                const float z = 2.0f + speed * static_cast<float>(phase) / kPhases;
                engine::Ref<Brick> ring(&Ring(z, onPath));
                StartRun(0);
                run.RunUntil([&] { return GameOverShown() || !ring || ring->IsScored(); }, 2);
                EXPECT_EQ(GameOverShown(), onPath)
                    << "speed " << speed << " phase " << phase << (onPath ? " on" : " in the gap");
            }
        }
    }
}

// Ten rings in the gap, 16 apart, flying past at a speed and a display rate; each scores once.
TEST_F(SpeedTableTest, EveryPassedBrickScoresOnceAtEveryFrameRateAndSpeed) {
    const std::vector<double> rates = {24, 30, 60, 144};
    const std::vector<float> speeds = {0.5f, 2.0f, 6.0f, 12.0f, 20.0f};
    constexpr int kRings = 10;
    for (double rate : rates) {
        for (float speed : speeds) {
            LoadScene();
            Pipe::MOVE_SPEED = speed;
            std::vector<int> passed(kRings, 0);
            std::vector<engine::Ref<Brick>> rings;
            for (int i = 0; i < kRings; ++i) {
                Brick& ring = Ring(20.0f + 16.0f * i, false);
                ring.onPassed.Add([&passed, i] { ++passed[i]; });
                rings.emplace_back(&ring);
            }
            StartRun(0);
            const auto allGone = [&] {
                for (const auto& ring : rings) {
                    if (ring) return false;
                }
                return true;
            };
            for (int frame = 0; frame < 20000 && !allGone(); ++frame) run.Frame(1.0 / rate);
            EXPECT_TRUE(allGone()) << rate << " fps, speed " << speed;
            EXPECT_EQ(passed, std::vector<int>(kRings, 1)) << rate << " fps, speed " << speed;
        }
    }
}

// A ring that crosses the line in one step of a frame scores even when the ball breaks on the
// next ring in a later step of the same frame.
TEST_F(SpeedTableTest, ABrickPassedBeforeACrashInTheSameFrameScores) {
    Pipe::MOVE_SPEED = 3.0f;
    Brick& passedRing = Ring(0.5f, false);
    Ring(6.5f, true);
    int passed = 0;
    passedRing.onPassed.Add([&passed] { ++passed; });
    StartRun(0);
    // Two steps in one frame: the first takes the open ring past the line, the second brings
    // the other one onto the ball.
    run.Frame(0.04);
    run.Frame(0.04);
    ASSERT_TRUE(GameOverShown());
    EXPECT_EQ(passed, 1);
}

}  // namespace
