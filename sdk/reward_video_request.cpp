// The rewarded video in flight.
//
// Guarantees: a result counts only against the request that waits for it, once; a result with no
// request waiting is logged and dropped. The asker hears that its video went unanswered, once,
// when the request never reached the Java side or its offer was given back, and a result that
// still comes after the offer was given back is honoured, once. An offer is given back only with
// the app in front: kGraceAfterResume after the app comes back from the background (where a
// video plays as an activity of its own), and kLongestWait after the request began otherwise.
// While a request is in flight, neither answered nor given back, the controls that ask for a
// video take no press.
//
// How: three states (none, in flight, given back) and the real time at which an unanswered
// request gives its offer back, which Tick compares with the time each frame and a return from
// the background moves to the grace's end. Each handler is taken out of the request before it
// is called, so that an asker who asks again from inside it starts a clean request. The lock on
// the controls asks the SDK interface, which holds the one request, whether it is in flight.
//
// Data: the state, the result's and the unanswered handlers, whether the app is in the
// background, and the time of the offer's return.
#include "sdk/reward_video_request.h"

#include <utility>

#include "platform/log.h"
#include "sdk/u8sdk_interface.h"

void RewardVideoRequest::Begin(Result result, Unanswered unanswered, double now) {
    state = State::InFlight;
    onResult = std::move(result);
    onUnanswered = std::move(unanswered);
    releaseAt = now + kLongestWait;
}

void RewardVideoRequest::Fail() {
    if (state != State::InFlight) return;
    state = State::None;
    onResult = nullptr;
    // Called from a copy: the asker may ask again from inside, which replaces the handlers.
    Unanswered unanswered = std::exchange(onUnanswered, nullptr);
    if (unanswered) unanswered();
}

void RewardVideoRequest::Answer(const std::string& code) {
    if (state == State::None) {
        engine::Log::Info("rewarded video result \"" + code +
                          "\" with no video asked for: ignored");
        return;
    }
    state = State::None;
    onUnanswered = nullptr;
    Result result = std::exchange(onResult, nullptr);
    if (result) result(code);
}

void RewardVideoRequest::Release() {
    if (state != State::InFlight) return;
    engine::Log::Info("rewarded video unanswered: its offer is open again");
    state = State::Released;
    Unanswered unanswered = std::exchange(onUnanswered, nullptr);
    if (unanswered) unanswered();
}

void RewardVideoRequest::OnAppPause(bool paused, double now) {
    inBackground = paused;
    // Back from the video's own activity: its result, if one comes, comes now.
    if (!paused) releaseAt = now + kGraceAfterResume;
}

void RewardVideoRequest::Tick(double now) {
    // In the background the video may still be playing; the offer waits for the return.
    if (state != State::InFlight || inBackground) return;
    if (now >= releaseAt) Release();
}

bool RewardVideoLock::Locked() const {
    return U8SDKInterface::Instance()->IsRewardVideoInFlight();
}
