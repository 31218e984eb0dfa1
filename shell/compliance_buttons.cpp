/*
 * Connects three buttons to the client-event bus. On start each component adds a click handler to
 * the Button on its own object, and a tap dispatches one event without parameters. Panels hear it
 * through their registration on the bus, so neither side holds a pointer to the other.
 */
#include "shell/compliance_buttons.h"

#include <functional>
#include <string>

#include "flavour/version.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "shell/client_event_manager.h"

namespace {

void Raise(ClientEventType type) {
    GlobalObject<ClientEventManager>::Instance()->DispatchClientEvent(type, {});
}

// An object without a Button is left alone and nothing is reported.
void Bind(engine::Component& owner, std::function<void()> click, const std::string& label) {
    if (auto* button = owner.GetComponent<engine::Button>()) {
        button->onClick.Add(owner, std::move(click), label);
    }
}

}  // namespace

void EmailButton::OnStart() {
    // In other flavours the object switches itself off here, yet the click is still bound below.
    Object().SetActive(Version::IsOppo() || Version::IsVivo());
    Bind(
        *this, [this] { OnclickButton(); }, "EmailButton.OnclickButton");
}

void EmailButton::OnclickButton() {
    engine::Log::Info("点击用户协议按钮");
    Raise(ClientEventType::OpenEmailPanel);
}

void PrivacyPolicyButton::OnStart() {
    Bind(
        *this, [this] { OnClickButton(); }, "PrivacyPolicyButton.OnClickButton");
}

void PrivacyPolicyButton::OnClickButton() {
    Raise(ClientEventType::OpenPrivacyPolicyPanel);
}

void UserAgreementButton::OnStart() {
    Bind(
        *this, [this] { OnclickButton(); }, "UserAgreementButton.OnclickButton");
}

void UserAgreementButton::OnclickButton() {
    Raise(ClientEventType::OpenUserAgreementPanel);
}
