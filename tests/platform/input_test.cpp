#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "tests/platform/engine_fixture.h"

namespace {

// Notes, step by step, which pointer edges the fixed step saw.
class EdgeWatcher : public engine::ComponentOf<EdgeWatcher> {
  public:
    int steps = 0;
    std::vector<int> pressedAt;
    std::vector<int> releasedAt;
    void OnFixedStep() override {
        ++steps;
        if (engine::Input::PointerPressedThisStep()) pressedAt.push_back(steps);
        if (engine::Input::PointerReleasedThisStep()) releasedAt.push_back(steps);
    }
};

using InputTest = EngineTest;

// Presses held for a number of frames at display rates from 30 to 240 a second, so that both
// edges come in frames with one step, several or none: each edge is seen by exactly one step,
// the first that runs after it.
TEST_F(InputTest, EveryPressAndReleaseIsSeenByExactlyOneFixedStep) {
    for (double rate : {30.0, 60.0, 144.0, 240.0}) {
        for (int heldFrames : {1, 2, 3, 7}) {
            for (int offset = 0; offset < 5; ++offset) {
                SCOPED_TRACE(testing::Message() << rate << " fps, held " << heldFrames
                                                << " frames, offset " << offset);
                Load(0, [](engine::Scene& scene) {
                    scene.CreateObject("watcher").AddComponent<EdgeWatcher>();
                });
                auto& watcher = *engine::SceneObject::Find("watcher")->GetComponent<EdgeWatcher>();
                const double frame = 1.0 / rate;
                for (int i = 0; i < 3 + offset; ++i) run.Frame(frame);

                const int beforePress = watcher.steps;
                engine::Input::SetPointer(true, {10, 10});
                for (int i = 0; i < heldFrames; ++i) run.Frame(frame);
                const int beforeRelease = watcher.steps;
                engine::Input::SetPointer(false, {10, 10});
                for (int i = 0; i < 12; ++i) run.Frame(frame);

                EXPECT_EQ(watcher.pressedAt, std::vector<int>{beforePress + 1});
                // A release that came before any step saw the press comes with the same step.
                const int releaseStep = std::max(beforeRelease, beforePress) + 1;
                EXPECT_EQ(watcher.releasedAt, std::vector<int>{releaseStep});
            }
        }
    }
}

}  // namespace
