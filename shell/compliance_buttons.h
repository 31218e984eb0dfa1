#pragma once

#include "platform/component.h"

// The buttons that open the compliance panels. Each raises its panel's client event; none knows
// the panel.

// Shown only in the Oppo and Vivo flavours, whose stores ask for a contact address.
class EmailButton : public engine::ComponentOf<EmailButton> {
  public:
    void OnclickButton();
    void OnStart() override;
};

class PrivacyPolicyButton : public engine::ComponentOf<PrivacyPolicyButton> {
  public:
    void OnClickButton();
    void OnStart() override;
};

class UserAgreementButton : public engine::ComponentOf<UserAgreementButton> {
  public:
    void OnclickButton();
    void OnStart() override;
};
