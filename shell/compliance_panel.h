#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/ui/button.h"
#include "shell/client_event_manager.h"

// What the settings, e-mail, privacy-policy and user-agreement panels share: hidden from
// creation, opened by their own client event, closed by their close button. Registration on the
// bus is tied to creation and destruction, so a hidden panel still hears its event.
class CompliancePanel : public engine::Component, public IClientEventListener {
  public:
    // Runs every time the panel is shown: fills the content (policy panels) and binds the close
    // button.
    void show();
    void OnClickClose();
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

  protected:
    // The panel's text and its box's fixed height; policy panels only.
    struct Content {
        const char* objectName;
        const std::string* text;
        const std::int32_t* height;
    };

    CompliancePanel(ClientEventType openingEvent, const char* closeButtonName,
                    Content content = {nullptr, nullptr, nullptr})
        : openingEvent_(openingEvent), closeButtonName_(closeButtonName), content_(content) {}
    CompliancePanel(const CompliancePanel&) = default;

  private:
    void ShowContent() const;
    void BindClose();

    ClientEventType openingEvent_;
    const char* closeButtonName_;
    Content content_;
    // The close button the panel has bound, and its listener.
    engine::Ref<engine::Button> boundClose_;
    engine::Event<>::Handle closeHandle_ = 0;
};
