#include "platform/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

using engine::QuitSignals;

// Before the main loop polls, nothing would ever take the quit: the process must end on the spot
// (start-up may be waiting on something that never comes). Once it polls, a signal is a quit.
TEST(QuitSignalsDeathTest, ASignalBeforeTheLoopPollsEndsTheProcessAndAfterItIsAQuit) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                QuitSignals::Install();
                std::raise(signal);
                std::_Exit(0);
            },
            testing::KilledBySignal(signal), "");
        EXPECT_EXIT(
            {
                QuitSignals::Install();
                QuitSignals::StartPolling();
                std::raise(signal);
                std::_Exit(QuitSignals::Take() == signal ? 7 : 0);
            },
            testing::ExitedWithCode(7), "");
    }
}

}  // namespace
