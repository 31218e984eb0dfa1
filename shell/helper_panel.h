#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"

// The help button and the help page it opens, in the Oppo and Vivo flavours only: "BtnHelp"
// shows the child "Panel", whose "Image/BtnReturn" hides it again.
class HelperPanel : public engine::ComponentOf<HelperPanel> {
  public:
    // The help button shows the page, the return button hides it; any other does nothing.
    void OnClickBtn(const engine::Button* btn);

    void OnCreate() override;

  private:
    engine::Ref<engine::Button> m_btnHelp;
    engine::Ref<engine::Button> m_btnReturn;
    engine::Ref<engine::SceneObject> m_objPanel;
};
