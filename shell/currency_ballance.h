#pragma once

#include "platform/component.h"

// A label that shows the ruby balance in the text widget of its own object, kept up to date for
// as long as the label lives.
class CurrencyBallance : public engine::ComponentOf<CurrencyBallance> {
  public:
    // Subscribes when it starts, for as long as it lives.
    void OnStart() override;

  private:
    void ShowBalance();
};
