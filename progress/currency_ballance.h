#pragma once

#include "platform/component.h"
#include "platform/event.h"

// A label that shows the ruby balance in the text widget of its own object, kept up to date for
// as long as the label lives.
class CurrencyBallance : public engine::ComponentOf<CurrencyBallance> {
  public:
    CurrencyBallance() = default;
    // A copy (a spawned template) has its own subscription, made when it starts.
    CurrencyBallance(const CurrencyBallance& other) : ComponentOf(other) {}

    void OnStart() override;
    void OnDestroy() override;

  private:
    void ShowBalance();

    engine::Event<>::Handle subscription_ = 0;
};
