#pragma once

#include <functional>
#include <string>

#include "platform/ui/control_lock.h"

// The rewarded video the game has asked for and not heard back about. A result counts only
// against it, once: a second result for the same video, or one that nobody asked for, is
// dropped. A video that never answers does not hold its offer for ever: the request stops
// locking the offer a short grace after the app comes back to the foreground (a real video is an
// activity of its own, whose result arrives around the resume), and after a bounded wait with
// the app in front in any case; never while the app is in the background, where the video may
// still be playing. The asker then hears that it went unanswered, and a result that still
// arrives later is honoured once.
class RewardVideoRequest {
  public:
    using Result = std::function<void(const std::string& code)>;
    using Unanswered = std::function<void()>;

    // Seconds of real time.
    static constexpr double kGraceAfterResume = 2.0;
    static constexpr double kLongestWait = 30.0;

    // The request is on its way (or kept until the Java side is up); `now` in seconds of real
    // time. Replaces a request that was released unanswered.
    void Begin(Result onResult, Unanswered onUnanswered, double now);
    // The request never reached the Java side: no result will come.
    void Fail();
    // A result from the Java side; dropped, with a log line, when no request waits for one.
    void Answer(const std::string& code);
    // The offer that asked is open again; a late result is still honoured.
    void Release();

    void OnAppPause(bool paused, double now);
    void Tick(double now);

    // Asked for and neither answered nor released: the controls that ask stay locked.
    bool InFlight() const { return state == State::InFlight; }

  private:
    enum class State { None, InFlight, Released };

    State state = State::None;
    Result onResult;
    Unanswered onUnanswered;
    bool inBackground = false;
    // Real time at which an unanswered request gives its offer back.
    double releaseAt = 0;
};

// Put on every control that asks for a rewarded video (the revive button, the shop's
// watch-an-advert button): it takes no press while a video is in flight, from the request until
// its result or failure.
class RewardVideoLock : public engine::ComponentOf<RewardVideoLock, engine::ControlLock> {
  public:
    bool Locked() const override;
};
