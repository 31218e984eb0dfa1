#include "progress/currency_controller.h"

#include <cstdint>

#include "progress/c_player_prefs.h"
#include "progress/pref_keys.h"

namespace {

// The balance's arithmetic wraps at 32 bits like the rest of the store's: no overflow trap.
int WrappingSum(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int WrappingDifference(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

int CurrencyController::GetBalance() {
    return CPlayerPrefs::GetInt(PrefKeys::CURRENCY, DEFAULT_CURRENCY);
}

void CurrencyController::SetBalance(int value) {
    CPlayerPrefs::SetInt(PrefKeys::CURRENCY, value);
    CPlayerPrefs::Save();
}

void CurrencyController::CreditBalance(int value) {
    SetBalance(WrappingSum(GetBalance(), value));
    onBalanceChanged.Raise();
    onBallanceIncreased.Raise(value);
}

bool CurrencyController::DebitBalance(int value) {
    const int balance = GetBalance();
    if (value > balance) return false;
    SetBalance(WrappingDifference(balance, value));
    onBalanceChanged.Raise();
    return true;
}
