#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the time to the first frame goes. Code on the way to the first frame wraps each of its
// steps in a StartupPhase; when the first frame is shown, the time spent in each phase (summed
// over threads, so the JVM's thread counts on its own) is written to stderr, but only when the
// environment variable PIPEBALL_STARTUP_TRACE is set: the benchmarks read it, players never see
// it. After the first frame a phase costs one atomic load.
class StartupTrace {
  public:
    struct Entry {
        std::string phase;
        double milliseconds = 0;
    };

    // Marks the first presented frame; writes the report once when tracing is on.
    static void FirstFramePresented();
    // The phases so far, in the order they first ran.
    static std::vector<Entry> Phases();
    // Whether the first frame is still to come.
    static bool Recording();
    // Forgets every phase and starts recording again (for tests).
    static void Restart();
    // Adds time to a phase.
    static void Add(std::string_view phase, std::chrono::steady_clock::duration spent);
};

// Adds the time from its construction to its destruction to a phase of the start-up. A phase
// that starts inside another on the same thread takes its time from the outer one, so no time
// counts twice.
class StartupPhase {
  public:
    explicit StartupPhase(std::string_view phase);
    ~StartupPhase();
    StartupPhase(const StartupPhase&) = delete;
    StartupPhase& operator=(const StartupPhase&) = delete;

  private:
    std::string_view phase_;
    std::chrono::steady_clock::time_point start_;
    bool recording_;
    StartupPhase* outer_ = nullptr;
};

}  // namespace engine
