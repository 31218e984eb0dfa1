/*
 * Keeps two kinds of time: game time, which is a count of fixed steps, and real time, which comes
 * from a replaceable clock. BeginFrame turns the clock's progress into the frame's delta, and
 * DeltaTime returns either that or the fixed step, depending on SetInFixedStep.
 */
#include "platform/time.h"
#include "platform/process_state.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct TimeState {
    SystemClock systemClock;
    Clock* clock = nullptr;
    std::uint64_t fixedSteps = 0;
    double frameDelta = 0;
    // Negative means that no reading has been taken yet, so the first frame gets a delta of 0.
    double lastRealTime = -1;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

SystemClock::SystemClock() : start_(SteadySeconds()) {}

double SystemClock::RealTime() const {
    return SteadySeconds() - start_;
}

double SystemClock::WallClockMs() const {
    using namespace std::chrono;
    // Local time: the UTC instant shifted by the zone's current offset.
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    double utcMs = duration<double, std::milli>(now.time_since_epoch()).count();
    // In a zone two hours ahead of UTC, tm_gmtoff is 7200 and the result moves forward by 7200000
    // ms.
    return utcMs + static_cast<double>(local.tm_gmtoff) * 1000.0;
}

// The clock is not owned and must outlive its use; null goes back to the system clock. The new
// clock is read at once, so the gap between two clocks does not count as frame time.
void Time::SetClock(Clock* clock) {
    State().clock = clock;
    State().lastRealTime = GetClock().RealTime();
}

Clock& Time::GetClock() {
    return State().clock ? *State().clock : State().systemClock;
}

double Time::GameTime() {
    // Dividing the count avoids the rounding error that adding up a step length would gather.
    return static_cast<double>(State().fixedSteps) / kStepsPerSecond;
}

std::uint64_t Time::FixedStepCount() {
    return State().fixedSteps;
}

float Time::DeltaTime() {
    return static_cast<float>(State().inFixedStep ? kFixedStep : State().frameDelta);
}

double Time::RealTime() {
    return GetClock().RealTime();
}
double Time::WallClockMs() {
    return GetClock().WallClockMs();
}

void Time::BeginFrame(bool paused) {
    TimeState& state = State();
    double now = GetClock().RealTime();
    double elapsed = state.lastRealTime < 0 ? 0 : now - state.lastRealTime;
    // Updated even while paused, so the pause is not counted in the first frame after it.
    state.lastRealTime = now;
    // A clock that runs backwards gives 0, and a long stall counts for at most kMaxFrameTime.
    state.frameDelta = paused ? 0 : std::clamp(elapsed, 0.0, kMaxFrameTime);
}

void Time::SetInFixedStep(bool inFixedStep) {
    State().inFixedStep = inFixedStep;
}

void Time::CountFixedStep() {
    ++State().fixedSteps;
}

// The chosen clock stays in place; only the counts and the frame's state start over.
void Time::Reset() {
    TimeState& state = State();
    state.fixedSteps = 0;
    state.frameDelta = 0;
    state.lastRealTime = GetClock().RealTime();
    state.inFixedStep = false;
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Time::Reset(); }};
}  // namespace

}  // namespace engine
