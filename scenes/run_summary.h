#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace scenes {

// The game-over screen's sum of the run: the rubies it earned, and the new-best badge, which
// bursts in to a fanfare when the run controller marks a new best and stays up until the screen
// goes (the
// controller's own mark is cleared when the countdown's end runs the game over again). It only
// watches the run; it changes nothing the game reads.
class RunSummary : public engine::ComponentOf<RunSummary> {
  public:
    // Set by the run controller while the run's score beats the best one; never drawn.
    engine::Ref<engine::SceneObject> newBestMark;
    engine::Ref<engine::SceneObject> badge;
    engine::Ref<engine::Text> rubies;
    // Played with the burst, on the effects channel and its switch.
    std::shared_ptr<engine::AudioClip> fanfare;
    // The screen moves in first: the badge lands once it is in view.
    float delay = 0.0f;
    float popSeconds = 0.35f;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

  private:
    void Celebrate();
    void Pop();

    float shownAge_ = 0.0f;
    float popAge_ = -1.0f;
    unsigned seed_ = 11;
};

}  // namespace scenes
