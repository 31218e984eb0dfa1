/*
 * Puts the balance's change events on top of Progress, which stores the number. Credits and debits
 * go through SetBalance, which saves before any event is raised; a purchase is stored by
 * Progress::Purchase and only announced here. Refused debits and purchases raise nothing.
 */
#include "progress/currency_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/process_state.h"
#include "progress/progress.h"

namespace {

// The balance stops at the 32-bit limits instead of wrapping round: a rich player must not
// become a debtor.
int SaturatingSum(int a, std::int64_t b) {
    // The int64 operand makes the sum 64-bit: 2147483647 + 1 gives 2147483648, which is clamped
    // back to 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

int CurrencyController::GetBalance() {
    return Progress::Balance();
}

void CurrencyController::SetBalance(int value) {
    Progress::SetBalance(value);
}

void CurrencyController::CreditBalance(int value) {
    SetBalance(SaturatingSum(GetBalance(), value));
    onBalanceChanged.Raise();
    onBallanceIncreased.Raise(value);
}

bool CurrencyController::DebitBalance(int value) {
    const int balance = GetBalance();
    if (value > balance) return false;
    // Widened before the minus, since -(-2147483648) does not fit an int.
    SetBalance(SaturatingSum(balance, -std::int64_t{value}));
    onBalanceChanged.Raise();
    return true;
}

bool CurrencyController::BuyItem(ItemFamily family, int index, int price) {
    if (!Progress::Purchase(family, index, price)) return false;
    onBalanceChanged.Raise();
    return true;
}

namespace {
// Clears the listeners of both static events, which would otherwise outlive the objects that
// subscribed.
const engine::ProcessState::Registration kReset{engine::ProcessState::Stage::Game, [] {
                                                    CurrencyController::onBalanceChanged.Clear();
                                                    CurrencyController::onBallanceIncreased.Clear();
                                                }};
}  // namespace
