/*
 * Simulates adverts on the engine's real time with one seeded generator. Ready fills a slot and
 * Take empties it; ShowReward starts a video and asks for a pause, and BeforeFrame later ends it
 * through Answer, which posts the result to the game.
 */
#include "balance/simulated_sdk.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/messages.h"
#include "platform/time.h"
#include "sdk/u8sdk_callback.h"

namespace balance {

SimulatedSdk::SimulatedSdk(const AdvertModel& model, std::uint32_t seed)
    : model_(model),
      random_(seed),
      video_{model.videoFill},
      interstitial_{model.interstitialFill} {}

double SimulatedSdk::BeforeFrame(double frame) {
    if (!playing_) return frame;
    double now = engine::Time::RealTime();
    // The tolerance absorbs rounding when the skipping frame lands a hair short of endsAt.
    if (now + 1e-9 >= playing_->endsAt) {
        Answer(playing_->watched);
        playing_.reset();
        return frame;
    }
    // The pause takes hold at the start of the next frame; the rest of the video is one frame.
    return engine::Application::IsPaused() ? std::max(frame, playing_->endsAt - now) : frame;
}

bool SimulatedSdk::Ready(Slot& slot) {
    double now = engine::Time::RealTime();
    // Catches up on tries that fell due since the last call: with 30 seconds a load and tryAt 0, a
    // call at 70 rolls for 0, 30 and 60, stopping at the first success.
    while (!slot.ready && now >= slot.tryAt) {
        slot.ready = std::bernoulli_distribution(slot.fill)(random_);
        slot.tryAt += model_.loadSeconds;
    }
    return slot.ready;
}

void SimulatedSdk::Take(Slot& slot) {
    slot.ready = false;
    slot.tryAt = engine::Time::RealTime() + model_.loadSeconds;
}

void SimulatedSdk::ShowInters() {
    if (!Ready(interstitial_)) return;
    Take(interstitial_);
    ++shown_.interstitials;
}

void SimulatedSdk::ShowReward() {
    BeginRewardVideo();
    // With no video ready the refusal goes out at once, with no pause and nothing counted.
    if (!Ready(video_)) {
        Answer(false);
        return;
    }
    Take(video_);
    ++shown_.videos;
    // The outcome is settled at the start but told only when the video ends.
    bool watched = std::bernoulli_distribution(model_.watchedToReward)(random_);
    playing_ = Playing{engine::Time::RealTime() + model_.videoSeconds, watched};
    engine::Application::PostPause(true);
}

void SimulatedSdk::Answer(bool watched) {
    if (engine::Application::IsPaused()) engine::Application::PostPause(false);
    engine::Messages::Post(U8SDKCallback::kObjectName, U8SDKCallback::kReceiveMethod,
                           watched ? R"({"type":7,"msg":"1"})" : R"({"type":7,"msg":"0"})");
}

// Asking can roll due tries, which advances the generator both slots share.
bool SimulatedSdk::getIntersFlag() {
    return Ready(interstitial_);
}

bool SimulatedSdk::getVideoFlag() {
    return Ready(video_);
}

}  // namespace balance
