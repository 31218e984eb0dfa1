#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

namespace scenes {

// The shop's prize coming out of the draw, each time its frame is shown: a glow turns up behind
// the prize, the prize pops in and stars burst from it as it lands. Only the look: the draw has
// decided and stored the prize before the frame shows.
class PrizeReveal : public engine::ComponentOf<PrizeReveal> {
  public:
    engine::Ref<engine::SceneObject> prize;
    engine::Ref<engine::SceneObject> glow;
    float delay = 0.15f;  // the card settles first
    float popSeconds = 0.5f;

    void OnEnable() override;
    void OnFrame() override;

  private:
    float age_ = 0.0f;
    bool landed_ = false;
    unsigned seed_ = 23;
};

}  // namespace scenes
