/*
 * Shows the balance once at start and again on each onBalanceChanged, reading it afresh from
 * CurrencyController because the event carries no value.
 */
#include "progress/currency_ballance.h"

#include <stdexcept>
#include <string>

#include "platform/ui/text.h"
#include "progress/currency_controller.h"

void CurrencyBallance::OnStart() {
    ShowBalance();
    subscription_ = CurrencyController::onBalanceChanged.Add([this] { ShowBalance(); },
                                                             "CurrencyBallance shows the balance");
}

void CurrencyBallance::OnDestroy() {
    // The listener captures this label, so it must go before the label does; 0 means OnStart never
    // subscribed.
    if (subscription_ != 0) CurrencyController::onBalanceChanged.Remove(subscription_);
    subscription_ = 0;
}

void CurrencyBallance::ShowBalance() {
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        throw std::logic_error("CurrencyBallance on \"" + Object().Path() +
                               "\" has no text widget");
    }
    label->SetText(std::to_string(CurrencyController::GetBalance()));
}
