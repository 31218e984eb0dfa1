#include "scenes/continue_offer.h"

#include <algorithm>

#include "platform/time.h"
#include "sdk/u8sdk_interface.h"

namespace scenes {
namespace {
constexpr float kWaitingDim = 0.5f;
constexpr float kDotSeconds = 0.4f;  // the waiting line's dots come one by one
}  // namespace

void ContinueOffer::OnEnable() {
    if (card) card->SetActive(true);
    shownValue_ = timer ? timer->timeValue : TimerText::kValueWhenHidden;
    valueAge_ = 0.0f;
}

bool ContinueOffer::Completed() const {
    return timer && !timer->IsRunning() && timer->mBtnReplay && timer->mBtnReplay->ActiveSelf();
}

void ContinueOffer::OnFrame() {
    if (Completed()) {
        if (card && card->ActiveSelf()) card->SetActive(false);
        if (heading) heading->SetText(endHeading);
        return;
    }
    if (heading && heading->GetText() != offerHeading) heading->SetText(offerHeading);
    FollowCount();
    ShowWaiting();
}

// The count shows whole seconds; the ring runs on between them, and stands still while the count
// does (while a video plays).
void ContinueOffer::FollowCount() {
    if (!timer || !ring) return;
    if (timer->timeValue != shownValue_) {
        shownValue_ = timer->timeValue;
        valueAge_ = 0.0f;
    } else if (timer->IsRunning()) {
        valueAge_ = std::min(1.0f, valueAge_ + engine::Time::DeltaTime());
    }
    // A count from 3 shows 3, 2, 1 and 0 for a second each: four seconds of ring.
    constexpr float kSeconds = TimerText::kValueWhenHidden + 1;
    ring->fill = (static_cast<float>(shownValue_) + 1 - valueAge_) / kSeconds;
}

void ContinueOffer::ShowWaiting() {
    const bool inFlight = U8SDKInterface::Instance()->IsRewardVideoInFlight();
    if (revive) revive->alpha = inFlight ? kWaitingDim : 1.0f;
    if (!waiting) return;
    if (waiting->Object().ActiveSelf() != inFlight) waiting->Object().SetActive(inFlight);
    waitAge_ = inFlight ? waitAge_ + engine::Time::DeltaTime() : 0.0f;
    const int dots = static_cast<int>(waitAge_ / kDotSeconds) % 4;
    const std::string text = waitingText + std::string(static_cast<std::size_t>(dots), '.');
    if (waiting->GetText() != text) waiting->SetText(text);
}

}  // namespace scenes
