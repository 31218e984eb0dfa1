/*
 * Steps the engine by hand, moving the clock before each engine frame so that the frame sees the
 * new time. The destructor sets the clock, audio and opener to null, not to earlier ones, so
 * runners must not overlap.
 */
#include "platform/headless/runner.h"

#include "platform/application.h"
#include "platform/engine.h"

namespace engine::headless {

Runner::Runner() {
    Time::SetClock(&clock_);
    AudioDevice::Set(&audio_);
    Application::SetUrlOpener(&urls_);
}

Runner::~Runner() {
    Time::SetClock(nullptr);
    AudioDevice::Set(nullptr);
    Application::SetUrlOpener(nullptr);
}

void Runner::Frame() {
    Frame(FrameClock::kFrame);
}

void Runner::Frame(double seconds) {
    clock_.Advance(seconds);
    Engine::RunFrame();
}

void Runner::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Runner::RunFor(double seconds) {
    // Sixty additions of 1/60 may fall just short of 1; the slack avoids a 61st frame.
    double end = clock_.RealTime() + seconds - 1e-9;
    while (clock_.RealTime() < end) Frame();
}

bool Runner::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    double end = clock_.RealTime() + maxSeconds;
    while (!condition()) {
        if (clock_.RealTime() >= end) return false;
        Frame();
    }
    return true;
}

}  // namespace engine::headless
