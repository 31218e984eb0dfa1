/*
 * Checks that the startup trace sums time per phase name and ignores phases timed after the first
 * frame. The trace is static state, so the test restarts it at the start and again at the end.
 */
#include "platform/startup_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> PhaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : engine::StartupTrace::Phases()) names.push_back(entry.phase);
    return names;
}

TEST(StartupTrace, PhasesAddUpInTheOrderTheyFirstRanAndStopAtTheFirstFrame) {
    engine::StartupTrace::Restart();
    {
        // The nested phase finishes first, yet "window" must lead the list: the order follows when
        // a phase began, not when it ended.
        engine::StartupPhase window("window");
        { engine::StartupPhase fonts("fonts"); }
    }
    { engine::StartupPhase again("fonts"); }
    engine::StartupTrace::Add("scene", std::chrono::milliseconds(3));
    engine::StartupTrace::Add("scene", std::chrono::milliseconds(2));
    EXPECT_EQ(PhaseNames(), (std::vector<std::string>{"window", "fonts", "scene"}));
    EXPECT_DOUBLE_EQ(engine::StartupTrace::Phases().back().milliseconds, 5.0);

    EXPECT_TRUE(engine::StartupTrace::Recording());
    engine::StartupTrace::FirstFramePresented();
    EXPECT_FALSE(engine::StartupTrace::Recording());
    { engine::StartupPhase late("after the first frame"); }
    EXPECT_EQ(PhaseNames().size(), 3u);
    engine::StartupTrace::Restart();
    EXPECT_TRUE(PhaseNames().empty());
}

}  // namespace
