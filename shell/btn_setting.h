#pragma once

#include <any>
#include <vector>

#include "platform/component.h"
#include "shell/i_client_event_listener.h"

// The settings button: opens the settings panel; hidden while a run or the shop is up.
class BtnSetting : public engine::ComponentOf<BtnSetting>, public IClientEventListener {
  public:
    void OnClickBtn();
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    void OnStart() override;
    void OnDestroy() override;
};
