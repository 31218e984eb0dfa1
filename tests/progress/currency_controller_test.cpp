/*
 * Exercises the static balance calls against a scrambled in-memory store, and once against a real
 * directory. The fixture listens to both balance events and turns them into strings in one shared
 * list, so a single comparison checks which events came, with what values and in what order.
 * Listeners read the balance back from the controller, which shows that the new value is in place
 * before the event is raised.
 */
#include "progress/currency_controller.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "tests/progress/scrambled_store_test.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Settings;

// Records the balance events in the order they come, with the balance each listener reads.
class CurrencyControllerTest : public ScrambledStoreTest {
  protected:
    void SetUp() override {
        ScrambledStoreTest::SetUp();
        changed_ = CurrencyController::onBalanceChanged.Add([this] {
            events_.push_back("changed " + std::to_string(CurrencyController::GetBalance()));
        });
        increased_ = CurrencyController::onBallanceIncreased.Add(
            [this](int amount) { events_.push_back("increased " + std::to_string(amount)); });
    }

    // The events are static and outlive the fixture, while both lambdas capture this. Without the
    // removal a later test would call into a destroyed fixture.
    void TearDown() override {
        CurrencyController::onBalanceChanged.Remove(changed_);
        CurrencyController::onBallanceIncreased.Remove(increased_);
        ScrambledStoreTest::TearDown();
    }

    std::vector<std::string> events_;
    engine::Event<>::Handle changed_ = 0;
    engine::Event<int>::Handle increased_ = 0;
};

TEST_F(CurrencyControllerTest, TheBalanceIsZeroWhenNothingIsStored) {
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
}

TEST_F(CurrencyControllerTest, SetBalanceStoresScrambledAndRaisesNothing) {
    CurrencyController::SetBalance(50);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 50);
    // "50" takes 4 bytes in UTF-16, is padded to one 16-byte block, and 16 bytes make 24 base64
    // characters.
    EXPECT_EQ(Settings::GetString("coins").size(), 24u);
    EXPECT_TRUE(events_.empty());
}

TEST_F(CurrencyControllerTest, ACreditRaisesChangedWithTheNewBalanceThenIncreased) {
    CurrencyController::SetBalance(5);
    CurrencyController::CreditBalance(20);
    EXPECT_EQ(CurrencyController::GetBalance(), 25);
    EXPECT_EQ(events_, (std::vector<std::string>{"changed 25", "increased 20"}));
}

TEST_F(CurrencyControllerTest, ADebitOfTheWholeBalanceSucceedsAndTheNextOneFails) {
    CurrencyController::SetBalance(50);
    EXPECT_TRUE(CurrencyController::DebitBalance(50));
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(events_, std::vector<std::string>{"changed 0"});

    const std::string stored = Settings::GetString("coins");
    EXPECT_FALSE(CurrencyController::DebitBalance(1));
    EXPECT_EQ(events_.size(), 1u);
    // Equal stored text shows that the refused debit left the value alone, since the same value
    // encrypts to the same text.
    EXPECT_EQ(Settings::GetString("coins"), stored);
}

TEST_F(CurrencyControllerTest, TheBalanceStopsAtThe32BitLimitsInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int balance;
        int credit;
        int expected;
    };
    // kMax - 5 plus 20 would pass the limit by 15 and stops at kMax, while kMax - 20 plus 20 lands
    // on it exactly. A negative credit is accepted and may take the balance below zero: 10 - 30
    // gives -20.
    for (const Case& c :
         {Case{kMax - 5, 20, kMax}, Case{kMax, 1, kMax}, Case{kMax, kMax, kMax}, Case{10, -30, -20},
          Case{kMin + 1, -5, kMin}, Case{kMax - 20, 20, kMax}}) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.credit));
        CurrencyController::SetBalance(c.balance);
        CurrencyController::CreditBalance(c.credit);
        EXPECT_EQ(CurrencyController::GetBalance(), c.expected);
    }
    CurrencyController::SetBalance(10);
    // Negating kMin does not fit in an int. Taking it from 10 would give 10 + 2147483648, so the
    // result stops at kMax.
    EXPECT_TRUE(CurrencyController::DebitBalance(kMin));
    EXPECT_EQ(CurrencyController::GetBalance(), kMax);
}

TEST_F(CurrencyControllerTest, EveryChangeReachesTheFileAtOnce) {
    TempDir scratch;
    const std::filesystem::path& dir = scratch.Path();
    // The unary plus turns the lambdas into plain function pointers, giving the list one element
    // type. The balance goes from 0 to 7, then 10, then 6.
    for (auto change :
         {+[] { CurrencyController::SetBalance(7); }, +[] { CurrencyController::CreditBalance(3); },
          +[] { CurrencyController::DebitBalance(4); }}) {
        Settings::Open(dir);
        const int before = CurrencyController::GetBalance();
        change();
        const int after = CurrencyController::GetBalance();
        EXPECT_NE(after, before);
        // Opening the directory again reads the file, so a change that had stayed in memory would
        // be lost here.
        Settings::Open(dir);
        EXPECT_EQ(CurrencyController::GetBalance(), after);
    }
    // Leaves the directory while scratch still exists.
    Settings::OpenInMemory();
}

}  // namespace
