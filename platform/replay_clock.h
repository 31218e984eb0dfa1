#pragma once

#include <atomic>
#include <cstdint>

#include "platform/time.h"

namespace engine {

// The clock of a recorded or replayed run: it stands still through a frame and moves only when a
// frame starts, so that everything a frame reads of real time (routines' waits, the advert
// pacing, the wall clock of the splash's interval) is the one time the replay keeps for it. The
// wall clock follows from the run's start. Times are whole nanoseconds: what is replayed is
// exactly what was played. Read from any thread.
class FrameStartClock : public Clock {
  public:
    static std::int64_t ToNs(double seconds);

    void Start(std::int64_t ns, double wallMs);
    void MoveTo(std::int64_t ns) { ns_ = ns; }
    std::int64_t Ns() const { return ns_; }

    double RealTime() const override;
    double WallClockMs() const override;

  private:
    std::atomic<std::int64_t> ns_{0};
    std::int64_t startNs_ = 0;
    double startWallMs_ = 0;
};

}  // namespace engine
