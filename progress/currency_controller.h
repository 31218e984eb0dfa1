#pragma once

#include "platform/event.h"
#include "progress/progress.h"

// The ruby balance, kept by Progress. Every change is saved to disk
// at once and announced after it is stored, so a listener reads the new balance.
class CurrencyController {
  public:
    static constexpr int DEFAULT_CURRENCY = 0;

    static inline engine::Event<> onBalanceChanged;
    // Carries the credited amount.
    static inline engine::Event<int> onBallanceIncreased;

    static int GetBalance();
    // Stores and saves; raises nothing.
    static void SetBalance(int value);
    // Adds without any check of sign (the sum stops at the 32-bit limits), then raises
    // onBalanceChanged and onBallanceIncreased(value), in that order.
    static void CreditBalance(int value);
    // Takes `value` when the balance covers it, raising onBalanceChanged; otherwise changes
    // nothing and returns false.
    static bool DebitBalance(int value);
    // Spends `price` on an item: the debit and the ownership are saved together, then
    // onBalanceChanged is raised. False, changing nothing, when the balance is short.
    static bool BuyItem(ItemFamily family, int index, int price);
};
