/*
 * Measures how long named steps take until the first frame and can print the result to stderr.
 * StartupPhase objects form a stack on each thread and hand their times to StartupTrace::Add,
 * which sums them by name in one list shared under a mutex. FirstFramePresented ends the
 * recording, after which new phases do nothing.
 */
#include "platform/startup_trace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct TraceState {
    std::mutex mutex;
    std::vector<StartupTrace::Entry> phases;
    std::atomic<bool> recording{true};
    // As near the process's start as the program gets: its static initialisation.
    Clock::time_point start = Clock::now();
};

TraceState& State() {
    static TraceState state;
    return state;
}
// Constructed before main, so the trace's zero is the program's start, not its first phase.
[[maybe_unused]] const TraceState& g_startedEarly = State();

double Milliseconds(Clock::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count();
}

// The wall clock in seconds, which a script can compare with the time it started the program.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The phase times need not add up to the last line: threads overlap, and time outside any phase is
// not listed.
void WriteReport(const std::vector<StartupTrace::Entry>& phases, Clock::duration sinceStart) {
    for (const auto& entry : phases) {
        std::fprintf(stderr, "startup: %-16s %8.1f ms\n", entry.phase.c_str(), entry.milliseconds);
    }
    std::fprintf(stderr, "startup: first frame %.1f ms after the program started, at %.6f\n",
                 Milliseconds(sinceStart), WallSeconds());
}

// The phase now being timed on this thread; the ones it interrupted are reached through outer_.
thread_local StartupPhase* t_innermost = nullptr;

}  // namespace

void StartupTrace::Add(std::string_view phase, Clock::duration spent) {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    for (auto& entry : state.phases) {
        if (entry.phase == phase) {
            entry.milliseconds += Milliseconds(spent);
            return;
        }
    }
    state.phases.push_back({std::string(phase), Milliseconds(spent)});
}

void StartupTrace::FirstFramePresented() {
    TraceState& state = State();
    // The exchange lets just one caller through, even if several threads or later frames arrive
    // here.
    if (!state.recording.exchange(false)) return;
    const char* wanted = std::getenv("PIPEBALL_STARTUP_TRACE");
    // An empty variable counts as unset. Phases() takes the mutex itself, so it must not be held
    // here.
    if (wanted && *wanted) WriteReport(Phases(), Clock::now() - state.start);
}

std::vector<StartupTrace::Entry> StartupTrace::Phases() {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    return state.phases;
}

bool StartupTrace::Recording() {
    return State().recording.load(std::memory_order_relaxed);
}

void StartupTrace::Restart() {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    state.phases.clear();
    state.recording = true;
}

// The name is kept as a view, so its characters must outlive the phase.
StartupPhase::StartupPhase(std::string_view phase)
    : phase_(phase), recording_(StartupTrace::Recording()) {
    if (!recording_) return;
    start_ = Clock::now();
    outer_ = t_innermost;
    // Pays the outer phase for its time so far. If it began at 0 and this one runs from 30 to 50
    // ms, it gets 30 now and counts again from 50.
    if (outer_) StartupTrace::Add(outer_->phase_, start_ - outer_->start_);
    t_innermost = this;
}

StartupPhase::~StartupPhase() {
    // Uses the answer from construction, not the current flag, so a phase that began while
    // recording still restores t_innermost after recording stops.
    if (!recording_) return;
    Clock::time_point now = Clock::now();
    StartupTrace::Add(phase_, now - start_);
    t_innermost = outer_;
    if (outer_) outer_->start_ = now;
}

}  // namespace engine
