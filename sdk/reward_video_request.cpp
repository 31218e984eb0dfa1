#include "sdk/reward_video_request.h"

#include <utility>

#include "platform/log.h"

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
