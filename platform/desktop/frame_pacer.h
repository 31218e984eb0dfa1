#pragma once

#include <chrono>
#include <optional>

namespace engine::desktop {

// Keeps frames to the display's refresh when presenting does not wait for it: a virtual display,
// or a driver with vsync off, presents at once, and an idle screen would then be drawn as fast as
// the CPU allows. After a present that came back before the frame's time was up, the loop waits
// out the rest; a late frame waits for nothing and is not caught up on. A frame that presents
// nothing (its picture is already on the screen) is paced the same way.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kUnknownRefreshHz = 60.0;

    // `refreshHz` of 0 or less (the display does not say) paces at kUnknownRefreshHz.
    explicit FramePacer(double refreshHz);

    // How long to wait after a frame that ended (its present returned) at `now`.
    Clock::duration AfterFrame(Clock::time_point now);
    Clock::duration Period() const { return period_; }

  private:
    Clock::duration period_;
    std::optional<Clock::time_point> due_;  // when the next present is due
};

}  // namespace engine::desktop
