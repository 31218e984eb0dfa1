#pragma once

#include <functional>

#include "platform/headless/frame_clock.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_url_opener.h"

namespace engine::headless {

// Drives the engine without a window: one frame of 1/60 s per step, recorded audio and opened
// web addresses. Tests and the headless executable both use it. It installs its clock, audio and
// address opener while it lives.
class Runner {
  public:
    Runner();
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    void Frame();
    // One frame of any length: a display at another rate, or a stall.
    void Frame(double seconds);
    void Frames(int count);
    // Frames until `seconds` of real time have passed.
    void RunFor(double seconds);
    // Frames until the condition holds; false when `maxSeconds` ran out first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    FrameClock& Clock() { return clock_; }
    RecordingAudio& Audio() { return audio_; }
    RecordingUrlOpener& Urls() { return urls_; }

  private:
    FrameClock clock_;
    RecordingAudio audio_;
    RecordingUrlOpener urls_;
};

}  // namespace engine::headless
