#pragma once

#include "platform/time.h"

namespace engine::headless {

// A clock that moves only when told to: the headless loop advances it by exactly one frame per
// iteration, so a run is the same on every machine. The wall clock starts at a fixed instant
// and can be moved on its own (a device whose clock is set back).
class FrameClock : public Clock {
  public:
    static constexpr double kFrame = 1.0 / 60.0;
    // 2026-06-01 12:00:00, as local milliseconds.
    static constexpr double kStartWallMs = 1780315200000.0;

    double RealTime() const override { return real_; }
    double WallClockMs() const override { return kStartWallMs + wallOffsetMs_ + real_ * 1000.0; }

    void Advance(double seconds) { real_ += seconds; }
    void ShiftWallClock(double milliseconds) { wallOffsetMs_ += milliseconds; }

  private:
    double real_ = 0;
    double wallOffsetMs_ = 0;
};

}  // namespace engine::headless
