#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/log.h"

namespace {

// Threads (the Java side's) log while the main thread adds, uses and removes sinks whose state
// dies with them: a removed sink is never called again, and a sink hears one line at a time, so
// one that stays for the whole time counts every line.
TEST(LogThreads, SinksAreSafeWhileOtherThreadsLog) {
    engine::Log::SetQuiet(true);
    constexpr int kThreads = 4;
    constexpr int kLinesEach = 2000;
    std::vector<std::string> heard;  // not thread-safe by itself
    int steady = engine::Log::AddSink(
        [&](engine::Log::Level, std::string_view text) { heard.emplace_back(text); });
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&go] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kLinesEach; ++i) engine::Log::Info("from the Java side");
        });
    }
    go = true;
    int mainLines = 0;
    for (int round = 0; round < 300; ++round) {
        auto state = std::make_unique<std::vector<int>>();
        int passing = engine::Log::AddSink(
            [seen = state.get()](engine::Log::Level, std::string_view) { seen->push_back(1); });
        engine::Log::Info("from the main thread");
        ++mainLines;
        engine::Log::RemoveSink(passing);
        state.reset();  // a call after the removal would write into freed memory
    }
    for (auto& thread : threads) thread.join();
    engine::Log::RemoveSink(steady);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(kThreads * kLinesEach + mainLines));
}

}  // namespace
