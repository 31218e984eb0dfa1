/*
 * Links the settings button to the client event bus in both directions: a click sends
 * OpenSettingPanel, and two incoming events show or hide the button's object. The listeners are
 * added in OnStart and removed in OnDestroy.
 */
#include "shell/btn_setting.h"

#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "shell/client_event_manager.h"

namespace {
ClientEventManager& Bus() {
    return *GlobalObject<ClientEventManager>::Instance();
}
}  // namespace

void BtnSetting::OnStart() {
    Bus().RegisterClientEventListener(ClientEventType::HidenSetingBtn, this);
    Bus().RegisterClientEventListener(ClientEventType::ShowSettingBtn, this);
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.Add(
            *this, [this] { OnClickBtn(); }, "BtnSetting.OnClickBtn");
    }
}

void BtnSetting::OnDestroy() {
    Bus().UnRegisterClientEventListener(ClientEventType::HidenSetingBtn, this);
    Bus().UnRegisterClientEventListener(ClientEventType::ShowSettingBtn, this);
}

void BtnSetting::OnClickBtn() {
    Bus().DispatchClientEvent(ClientEventType::OpenSettingPanel, {});
}

void BtnSetting::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    // Hiding does not unregister the listener, so a later ShowSettingBtn can still bring the
    // object back.
    if (type == ClientEventType::ShowSettingBtn) Object().SetActive(true);
    if (type == ClientEventType::HidenSetingBtn) Object().SetActive(false);
}
