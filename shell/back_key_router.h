#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"

// On the desktop, the back key (Escape) does what the player would do to step back from the
// screen on top: a dialog answers it itself; otherwise the first of `steps` that is on screen is
// pressed (the close button of the top panel, the pause button of a run, the way home from the
// game-over screen), and with none of them on screen over the home screen it offers the quit
// dialog. On a phone the channel's own exit prompt answers the back key instead.
class BackKeyRouter : public engine::ComponentOf<BackKeyRouter> {
  public:
    // Top first: a panel's close button comes before that of the panel it opens over.
    std::vector<engine::Ref<engine::Button>> steps;
    engine::Ref<engine::SceneObject> home;

    void OnFrame() override;
};
