#pragma once

#include <gtest/gtest.h>

// Runs `frame` until `done` holds, at most `limit` frames: a loop waiting for something that never
// comes (a stopped clock, a step that does not run) fails the test instead of hanging it.
template <typename Done, typename Frame>
[[nodiscard]] testing::AssertionResult FramesUntil(Done&& done, Frame&& frame, int limit) {
    for (int frames = 0; !done(); ++frames) {
        if (frames == limit) {
            return testing::AssertionFailure() << "still waiting after " << limit << " frames";
        }
        frame();
    }
    return testing::AssertionSuccess();
}
