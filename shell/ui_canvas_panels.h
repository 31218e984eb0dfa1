/*
 * The panels add no methods or fields of their own and differ in the arguments they pass to
 * CompliancePanel. Two of them also hand over a content object's name with the text and height to
 * use for it.
 */
#pragma once

#include "shell/compliance_panel.h"
#include "shell/privacy_policy_tool.h"

// The four compliance panels: each one's opening event, content object and close button.

class UiCanvas_SettingPanel : public engine::ComponentOf<UiCanvas_SettingPanel, CompliancePanel> {
  public:
    UiCanvas_SettingPanel()
        : ComponentOf(ClientEventType::OpenSettingPanel, "CloseButton_SettingPanel") {}
};

class UiCanvas_EmailPanel : public engine::ComponentOf<UiCanvas_EmailPanel, CompliancePanel> {
  public:
    // This button name does not follow the CloseButton_ pattern of the other three, so it cannot
    // be worked out from the class name.
    UiCanvas_EmailPanel() : ComponentOf(ClientEventType::OpenEmailPanel, "Btn_Close_UserPanel") {}
};

class UiCanvas_PrivacyPolicy : public engine::ComponentOf<UiCanvas_PrivacyPolicy, CompliancePanel> {
  public:
    // Addresses are passed, not values: a text loaded after the panel was built can still be read
    // through them, and static members outlive the panel.
    UiCanvas_PrivacyPolicy()
        : ComponentOf(ClientEventType::OpenPrivacyPolicyPanel, "CloseButton_PrivacyPolicy",
                      {"UserContent_PrivacyPolicy", &PrivacyPolicyTool::PrivacyPolicyContent,
                       &PrivacyPolicyTool::PrivacyPolicyHeight}) {}
};

class UiCanvas_UserAgreement : public engine::ComponentOf<UiCanvas_UserAgreement, CompliancePanel> {
  public:
    UiCanvas_UserAgreement()
        : ComponentOf(ClientEventType::OpenUserAgreementPanel, "CloseButton_UserAgreement",
                      {"UserContent_UserAgreement", &PrivacyPolicyTool::UserAgreementContent,
                       &PrivacyPolicyTool::UserAgreementHeight}) {}
};
