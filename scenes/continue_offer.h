#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "run/timer_text.h"
#include "scenes/dot_ring.h"

namespace scenes {

// How the continue offer reads while it runs: the game-over heading speaks of a second chance,
// the ring round the count drains with the time left (the last second shows 0 and empties the
// ring), the revive button dims with a line saying the video is coming while one is on its way,
// and once the count has completed the offer's card goes, leaving the end of the run with its
// heading. It only watches the countdown and the video; it decides nothing.
class ContinueOffer : public engine::ComponentOf<ContinueOffer> {
  public:
    engine::Ref<TimerText> timer;
    engine::Ref<engine::SceneObject> card;
    engine::Ref<engine::Text> heading;
    engine::Ref<DotRing> ring;
    engine::Ref<engine::CanvasGroup> revive;
    engine::Ref<engine::Text> waiting;
    std::string offerHeading = "差一点！";
    std::string endHeading = "游戏结束";
    std::string waitingText = "视频马上就来";

    void OnEnable() override;
    void OnFrame() override;

  private:
    bool Completed() const;
    void FollowCount();
    void ShowWaiting();

    int shownValue_ = TimerText::kValueWhenHidden;
    float valueAge_ = 0.0f;
    float waitAge_ = 0.0f;
};

}  // namespace scenes
