/*
 * Writes the ruby balance into its own object's text widget, once at start and again whenever the
 * balance changes.
 */
#include "shell/currency_ballance.h"

#include <stdexcept>
#include <string>

#include "platform/ui/text.h"
#include "progress/currency_controller.h"

void CurrencyBallance::OnStart() {
    // Throws when the text widget is missing, in which case the subscription below is not made.
    ShowBalance();
    CurrencyController::onBalanceChanged.Add(
        *this, [this] { ShowBalance(); }, "CurrencyBallance shows the balance");
}

void CurrencyBallance::ShowBalance() {
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        throw std::logic_error("CurrencyBallance on \"" + Object().Path() +
                               "\" has no text widget");
    }
    label->SetText(std::to_string(CurrencyController::GetBalance()));
}
