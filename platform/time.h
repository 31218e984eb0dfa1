#pragma once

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

// The engine's view of time. Game time advances with each frame by the elapsed real time (capped,
// and not at all while the app is paused); fixed steps are 0.02 s of game time.
class Time {
  public:
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxFrameTime = 0.25;

    static void SetClock(Clock* clock);  // null restores the system clock
    static Clock& GetClock();

    static double GameTime();
    static float DeltaTime();  // game time of the current frame (the fixed step inside fixed steps)
    static double RealTime();
    static double WallClockMs();
    static float FixedDeltaTime() { return static_cast<float>(kFixedStep); }

    // Engine only: called by the loop.
    static void BeginFrame(bool paused);
    static void SetInFixedStep(bool inFixedStep);
    static void Reset();
};

}  // namespace engine
