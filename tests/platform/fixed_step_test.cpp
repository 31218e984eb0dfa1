#include <cstdint>

#include "platform/time.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Time;

class FixedStepTest : public EngineTest {
  protected:
    FixedStepTest() {
        Load(0, [](engine::Scene& scene) { scene.CreateObject("still"); });
    }

    // Fixed steps run by one frame of this length.
    std::uint64_t StepsOfAFrame(double seconds) {
        const std::uint64_t before = Time::FixedStepCount();
        run.Frame(seconds);
        return Time::FixedStepCount() - before;
    }
};

// A long stall (a debugger, a swapped-out machine) catches up a few steps and drops the rest:
// catching up all of it would make the next frame slower still.
TEST_F(FixedStepTest, AStalledFrameRunsAtMostTheCapAndDropsTheRest) {
    EXPECT_EQ(StepsOfAFrame(Time::kMaxFrameTime), Engine::kMaxFixedStepsPerFrame);
    EXPECT_EQ(Engine::FixedStepAlpha(), 0.0) << "what was dropped is not drawn ahead either";
    EXPECT_EQ(StepsOfAFrame(Time::kFixedStep * 0.5), 0u);
    EXPECT_EQ(StepsOfAFrame(Time::kFixedStep * 0.5), 1u) << "the count starts again from zero";
}

TEST_F(FixedStepTest, AFrameOwingNoMoreThanTheCapRunsEveryStepAndKeepsTheRest) {
    const int owed = Engine::kMaxFixedStepsPerFrame;
    EXPECT_EQ(StepsOfAFrame(Time::kFixedStep * (owed + 0.25)), static_cast<std::uint64_t>(owed));
    EXPECT_NEAR(Engine::FixedStepAlpha(), 0.25, 1e-6);
}

// Drawing interpolates by how far game time is into the next step: at every display rate the
// steps run plus that fraction add up to the time the frames took.
TEST_F(FixedStepTest, TheAlphaIsTheTimeSinceTheLastStepAtEveryFrameRate) {
    for (double rate : {30.0, 60.0, 144.0, 240.0}) {
        SCOPED_TRACE(testing::Message() << rate << " fps");
        const std::uint64_t startSteps = Time::FixedStepCount();
        const double startAlpha = Engine::FixedStepAlpha();
        double elapsed = 0;
        for (int frame = 0; frame < 50; ++frame) {
            run.Frame(1.0 / rate);
            elapsed += 1.0 / rate;
            const double alpha = Engine::FixedStepAlpha();
            ASSERT_GE(alpha, 0.0);
            ASSERT_LT(alpha, 1.0);
            const double steps = static_cast<double>(Time::FixedStepCount() - startSteps);
            ASSERT_NEAR((steps + alpha - startAlpha) * Time::kFixedStep, elapsed, 1e-6)
                << "frame " << frame;
        }
    }
}

}  // namespace
