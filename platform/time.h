#pragma once

#include <cstdint>

namespace engine {

// The source of real time and of the local wall clock. The desktop uses the system's clocks; the
// headless backend and tests inject clocks they advance themselves.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the clock started.
    virtual double RealTime() const = 0;
    // Local wall-clock time in milliseconds since the epoch, with a fraction.
    virtual double WallClockMs() const = 0;
};

class SystemClock : public Clock {
  public:
    SystemClock();
    double RealTime() const override;
    double WallClockMs() const override;

  private:
    double start_;
};

// The engine's view of time. Frames take the elapsed real time (capped, and none while the app is
// paused) and run a fixed step for every 0.02 s of it. Game time is counted in those whole steps
// and derived from the count, so it never drifts however long a run goes, and reads the same on
// every machine and in every replay ("time":2.0 after 100 steps).
class Time {
  public:
    static constexpr int kStepsPerSecond = 50;
    static constexpr double kFixedStep = 1.0 / kStepsPerSecond;
    static constexpr double kMaxFrameTime = 0.25;

    static void SetClock(Clock* clock);  // null restores the system clock
    static Clock& GetClock();

    static double GameTime();
    static std::uint64_t FixedStepCount();
    static float DeltaTime();  // game time of the current frame (the fixed step inside fixed steps)
    static double RealTime();
    static double WallClockMs();
    static float FixedDeltaTime() { return static_cast<float>(kFixedStep); }

    // Engine only: called by the loop.
    static void BeginFrame(bool paused);
    static void SetInFixedStep(bool inFixedStep);
    static void CountFixedStep();
    static void Reset();
};

}  // namespace engine
