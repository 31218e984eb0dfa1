/*
 * Derives real and wall time from one nanosecond counter, which Start sets.
 */
#include "platform/replay_clock.h"

#include <cmath>

namespace engine {

std::int64_t FrameStartClock::ToNs(double seconds) {
    // Rounding, not truncating, keeps a product just below a whole nanosecond from losing one.
    return std::llround(seconds * 1e9);
}

void FrameStartClock::Start(std::int64_t ns, double wallMs) {
    startNs_ = ns;
    startWallMs_ = wallMs;
    ns_ = ns;
}

double FrameStartClock::RealTime() const {
    return static_cast<double>(ns_.load()) / 1e9;
}

double FrameStartClock::WallClockMs() const {
    // Started at 5 s with wall 1000 ms, then moved to 5.25 s: 1000 + 250 = 1250 ms.
    return startWallMs_ + static_cast<double>(ns_.load() - startNs_) / 1e6;
}

}  // namespace engine
