/*
 * Holds early frames to a fixed grid of due times, restarted by late ones.
 */
#include "platform/desktop/frame_pacer.h"

namespace engine::desktop {

FramePacer::FramePacer(double refreshHz)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshHz > 0 ? refreshHz : kUnknownRefreshHz)))) {}

FramePacer::Clock::duration FramePacer::AfterFrame(Clock::time_point now) {
    if (due_ && now < *due_) {
        // Read before due_ advances; stepping from due_ rather than now keeps wake-up delays from
        // accumulating.
        Clock::duration wait = *due_ - now;
        *due_ += period_;
        return wait;
    }
    due_ = now + period_;
    return Clock::duration::zero();
}

}  // namespace engine::desktop
