#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::desktop::FramePacer;
using std::chrono::milliseconds;

TEST(FramePacer, AnUnknownRefreshPacesAtSixtyHertz) {
    for (double hz : {0.0, -1.0}) {
        EXPECT_EQ(FramePacer(hz).Period(), FramePacer(60.0).Period());
    }
    EXPECT_EQ(FramePacer(50.0).Period(), milliseconds(20));
}

// Presents that return at once wait out the rest of each frame; a late frame waits for nothing,
// and the frames after it are paced from it rather than hurried to catch up.
TEST(FramePacer, EarlyPresentsWaitOutTheirFrameLateOnesDoNotCatchUp) {
    FramePacer pacer(50.0);  // 20 ms frames
    const FramePacer::Clock::time_point start{};
    struct Step {
        int presentedAtMs;
        int waitMs;
    };
    const std::vector<Step> steps = {
        {0, 0},    // the first frame: nothing to pace against
        {2, 18},   // came back at once: waits until 20
        {21, 19},  // drawn in 1 ms after its wait: waits until 40
        {65, 0},   // 25 ms late: no wait
        {66, 19},  // paced from the late frame: due at 85
        {105, 0},  // exactly on time: no wait
    };
    for (const Step& step : steps) {
        EXPECT_EQ(pacer.AfterFrame(start + milliseconds(step.presentedAtMs)),
                  milliseconds(step.waitMs))
            << "present at " << step.presentedAtMs << " ms";
    }
}

}  // namespace
