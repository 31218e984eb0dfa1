#pragma once

#include "platform/scene.h"
#include "run/game_manager.h"

namespace scenes {

// The settings panel with the sound and music switches and the two policy buttons (and, in the
// Oppo and Vivo flavours, the e-mail button and the help page), the e-mail panel with the
// configuration's contact address, and the privacy-policy and user-agreement panels with their
// scrolling texts. Every panel root is tagged "Panel" and starts hidden. The home screen's
// settings button gets its BtnSetting here, so it must be built already.
void BuildSettingsPanels(engine::Scene& scene, engine::SceneObject& canvas,
                         GameManager& controller);

}  // namespace scenes
