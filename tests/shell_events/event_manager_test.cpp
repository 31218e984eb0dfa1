/*
 * Checks the named event buses, whose handlers are delegates made of an object and a method. A bus
 * keeps two records, the chain of handlers under each name and a bus-wide memory of known
 * handlers, and many of these tests show how the two can drift apart. Tests add and remove
 * delegates on a bus of their own, dispatch a string, and compare the calls noted by two targets.
 * Refused additions show up as an error line in the log capture.
 */
#include "shell/event_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/shell_events/log_capture.h"

namespace {

using Calls = std::vector<std::string>;

// Handlers with two methods, so that equality by object and by method can both be seen.
class Target {
  public:
    Target(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    // Notes the call first and then runs the optional action, so changes made by the action come
    // after the entry.
    void OnEvent(const std::any& param) {
        calls_.push_back(name_ + ".OnEvent(" + Text(param) + ")");
        if (then) then();
    }
    void OnOther(const std::any& param) {
        calls_.push_back(name_ + ".OnOther(" + Text(param) + ")");
    }
    // Notes nothing, so an empty call list in a throwing test means that no later handler ran
    // either.
    void Throw(const std::any&) { throw std::runtime_error("handler failed"); }

    // Builds a new delegate each time. Removing with a second h1.Event() works because delegates
    // compare by object and method, not by identity.
    EventHandlerDelegate Event() { return {this, &Target::OnEvent}; }
    EventHandlerDelegate Other() { return {this, &Target::OnOther}; }

    std::function<void()> then;

  private:
    // An empty parameter reads as an empty text. Anything else must hold a std::string, or the
    // any_cast throws; that is why the tests pass std::string("7") and not a bare literal.
    static std::string Text(const std::any& param) {
        return param.has_value() ? std::any_cast<std::string>(param) : "";
    }
    std::string name_;
    Calls& calls_;
};

class EventManagerTest : public ::testing::Test {
  protected:
    // A bus of its own for every test, so that no registration leaks between tests.
    EventManager& Bus() {
        // The running test's name picks the bus, so repeated calls within one test reach the same
        // one.
        return *EventManager::Get(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    LogCapture log;
    Calls calls;
    Target h1{"H1", calls};
    Target h2{"H2", calls};
};

TEST_F(EventManagerTest, DefaultBusIsOneInstanceByEveryName) {
    EventManager* byEmpty = EventManager::Get();
    EXPECT_EQ(EventManager::Get("Default"), byEmpty);
    EXPECT_EQ(EventManager::Instance(), byEmpty);

    EventManager* named = EventManager::Get("Shop");
    EXPECT_EQ(EventManager::Get("Shop"), named);
    EXPECT_NE(named, byEmpty);
}

TEST_F(EventManagerTest, DelegatesAreEqualBySameObjectAndSameMethod) {
    EXPECT_EQ(h1.Event(), h1.Event());
    EXPECT_FALSE(h1.Event() == h2.Event());
    EXPECT_FALSE(h1.Event() == h1.Other());
}

TEST_F(EventManagerTest, ChainIsCalledInOrderOfAddition) {
    Bus().AddEventListener("score", h1.Event());
    Bus().AddEventListener("score", h2.Event());
    Bus().DispatchEvent("score", std::string("7"));
    EXPECT_EQ(calls, (Calls{"H1.OnEvent(7)", "H2.OnEvent(7)"}));
}

TEST_F(EventManagerTest, SameHandlerUnderASecondNameIsRefused) {
    Bus().AddEventListener("A", h1.Event());
    Bus().AddEventListener("B", h1.Event());
    // The duplicate check spans the whole bus, not one name: H1 is known through "A", so adding it
    // under "B" is refused and "B" gets no chain.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"CSEvent重复侦听"}));
    EXPECT_TRUE(Bus().HasEventListener("A"));
    EXPECT_FALSE(Bus().HasEventListener("B"));
    Bus().DispatchEvent("B", {});
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, RemovingUnderTheWrongNameOnlyForgetsTheHandler) {
    Bus().AddEventListener("A", h1.Event());
    // The handler is forgotten bus-wide, yet the chain under "A" still holds it. The next addition
    // therefore passes the duplicate check, and one dispatch calls H1 twice.
    Bus().RemoveEventListener("B", h1.Event());
    EXPECT_FALSE(Bus().HasEventListener(h1.Event()));
    EXPECT_TRUE(Bus().HasEventListener("A"));

    Bus().AddEventListener("A", h1.Event());
    EXPECT_TRUE(log.errors.empty());
    Bus().DispatchEvent("A", std::string("x"));
    EXPECT_EQ(calls, (Calls{"H1.OnEvent(x)", "H1.OnEvent(x)"}));
}

TEST_F(EventManagerTest, RemovalTakesTheLastOccurrence) {
    // Chain H1, H2, H1 (the second H1 is possible after the wrong-name removal).
    Bus().AddEventListener("A", h1.Event());
    Bus().RemoveEventListener("B", h1.Event());
    Bus().AddEventListener("A", h2.Event());
    Bus().AddEventListener("A", h1.Event());
    // Taking the last H1 leaves H1, H2; taking the first would have left H2, H1, so the expected
    // order tells the two apart.
    Bus().RemoveEventListener("A", h1.Event());
    Bus().DispatchEvent("A", std::string("x"));
    EXPECT_EQ(calls, (Calls{"H1.OnEvent(x)", "H2.OnEvent(x)"}));
}

TEST_F(EventManagerTest, RemovingTheLastHandlerDropsTheName) {
    Bus().AddEventListener("A", h1.Event());
    Bus().RemoveEventListener("A", h1.Event());
    EXPECT_FALSE(Bus().HasEventListener("A"));
    EXPECT_FALSE(Bus().HasEventListener(h1.Event()));
    Bus().DispatchEvent("A", {});
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, ChangesDuringADispatchWaitForTheNextOne) {
    Bus().AddEventListener("A", h1.Event());
    Bus().AddEventListener("A", h2.Event());
    Target h3("H3", calls);
    // Runs while "A" is being dispatched. H2, removed here, is still called in this round, and H3,
    // added here, waits until the next.
    h1.then = [&] {
        Bus().RemoveEventListener("A", h2.Event());
        Bus().AddEventListener("A", h3.Event());
        h1.then = nullptr;
    };
    Bus().DispatchEvent("A", std::string("1"));
    EXPECT_EQ(calls, (Calls{"H1.OnEvent(1)", "H2.OnEvent(1)"}));
    calls.clear();
    Bus().DispatchEvent("A", std::string("2"));
    EXPECT_EQ(calls, (Calls{"H1.OnEvent(2)", "H3.OnEvent(2)"}));
}

TEST_F(EventManagerTest, DestoryForgetsChainsButKeepsHandlers) {
    Bus().AddEventListener("A", h1.Event());
    Bus().Destory();
    EXPECT_FALSE(Bus().HasEventListener("A"));
    EXPECT_TRUE(Bus().HasEventListener(h1.Event()));

    // Refused although "A" has no chain any more, because the handler is still remembered.
    Bus().AddEventListener("A", h1.Event());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"CSEvent重复侦听"}));
    EXPECT_FALSE(Bus().HasEventListener("A"));

    // A removal under any non-empty name clears that memory, after which the handler can be added
    // again.
    Bus().RemoveEventListener("any", h1.Event());
    Bus().AddEventListener("A", h1.Event());
    EXPECT_TRUE(Bus().HasEventListener("A"));
}

TEST_F(EventManagerTest, EmptyNamesDoNothing) {
    Bus().AddEventListener("", h1.Event());
    EXPECT_FALSE(Bus().HasEventListener(h1.Event()));
    EXPECT_FALSE(Bus().HasEventListener(""));

    Bus().AddEventListener("A", h1.Event());
    // Unlike a wrong name, an empty one does not even make the bus forget the handler.
    Bus().RemoveEventListener("", h1.Event());
    EXPECT_TRUE(Bus().HasEventListener(h1.Event()));
    Bus().DispatchEvent("", {});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(EventManagerTest, ThrowingHandlerStopsTheChainAndReachesTheCaller) {
    Bus().AddEventListener("A", EventHandlerDelegate(&h1, &Target::Throw));
    Bus().AddEventListener("A", h2.Event());
    EXPECT_THROW(Bus().DispatchEvent("A", {}), std::runtime_error);
    // H2 comes after the throwing handler in the chain and is never reached.
    EXPECT_TRUE(calls.empty());
}

}  // namespace
