/*
 * Drives the client event bus through registration, removal and dispatch, and pins down what
 * listeners hear and what gets logged. The fixture tests put stack-allocated listeners on the
 * process-wide singleton, dispatch, and mostly compare one shared call list with the exact order
 * expected. Several listeners change the registrations from inside their own handler, which fixes
 * the rules for a list that changes while it is being walked. The last two tests need no bus: they
 * check the names and values of the event types and the default display text.
 */
#include "shell/client_event_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/shell_events/log_capture.h"

namespace {

using Calls = std::vector<std::string>;

// A listener that notes its name and the type it heard, then runs an optional extra action.
class Recorder : public IClientEventListener {
  public:
    Recorder(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    // The call is noted before onCall runs, so a listener that throws or unregisters itself still
    // leaves its entry in the list.
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) override {
        calls_.push_back(name_ + ":" + std::string(ClientEventTypeName(type)));
        if (onCall) onCall();
    }
    std::string ListenerDisplayText() const override { return name_; }
    // Empty unless a test sets it. Tests assign it after construction, because the action usually
    // captures the bus or a recorder that has to exist first.
    std::function<void()> onCall;

  private:
    std::string name_;
    // Refers to the fixture's list, which all recorders of a test share; that is what makes the
    // order between different listeners visible.
    Calls& calls_;
};

// Listeners are registered by address and live in the test bodies, so a bus carried over to
// another test would still list destroyed recorders. Releasing on both sides of a test prevents
// that.
class ClientEventManagerTest : public ::testing::Test {
  protected:
    // Each test starts from a fresh bus.
    void SetUp() override { GlobalObject<ClientEventManager>::Instance()->Release(); }
    void TearDown() override { GlobalObject<ClientEventManager>::Instance()->Release(); }

    // Reads Instance() on each call instead of keeping a pointer, since a Release() makes the next
    // read return a different bus.
    static ClientEventManager& Bus() { return *GlobalObject<ClientEventManager>::Instance(); }

    LogCapture log;
    Calls calls;
};

// The expected strings below spell out this type's name, so changing the constant means changing
// them too.
constexpr auto kType = ClientEventType::OpenSettingPanel;

TEST_F(ClientEventManagerTest, DuplicateRegistrationIsLoggedOnceAndCalledOnce) {
    Recorder panel("SettingPanel", calls);
    Bus().RegisterClientEventListener(kType, &panel);
    Bus().RegisterClientEventListener(kType, &panel);
    Bus().DispatchClientEvent(kType, {});

    // The second registration is the one that logs; the single call below then shows that it added
    // no second entry.
    EXPECT_EQ(log.infos,
              (std::vector<std::string>{"The listener(SettingPanel) has been registered for "
                                        "Client Event(OpenSettingPanel)."}));
    EXPECT_EQ(calls, (Calls{"SettingPanel:OpenSettingPanel"}));
}

TEST_F(ClientEventManagerTest, OneListenerHearsEveryTypeItRegisteredFor) {
    Recorder button("SettingButton", calls);
    Bus().RegisterClientEventListener(ClientEventType::HidenSetingBtn, &button);
    Bus().RegisterClientEventListener(ClientEventType::ShowSettingBtn, &button);
    Bus().DispatchClientEvent(ClientEventType::HidenSetingBtn, {});
    Bus().DispatchClientEvent(ClientEventType::ShowSettingBtn, {});
    EXPECT_EQ(calls, (Calls{"SettingButton:HidenSetingBtn", "SettingButton:ShowSettingBtn"}));
}

TEST_F(ClientEventManagerTest, NewestListenerIsCalledFirst) {
    Recorder a("A", calls), b("B", calls), c("C", calls);
    // Registered in the order A, B, C, so the walk has to run C, B, A.
    for (Recorder* r : {&a, &b, &c}) Bus().RegisterClientEventListener(kType, r);
    Bus().DispatchClientEvent(kType, {});
    EXPECT_EQ(calls, (Calls{"C:OpenSettingPanel", "B:OpenSettingPanel", "A:OpenSettingPanel"}));
}

TEST_F(ClientEventManagerTest, SelfRemovalDuringDispatchSkipsNobodyAndRepeatsNobody) {
    Recorder a("A", calls), b("B", calls), c("C", calls);
    for (Recorder* r : {&a, &b, &c}) Bus().RegisterClientEventListener(kType, r);
    // B removes itself in the middle of the walk. The first dispatch must still reach A after B,
    // and the second must give C, A, which makes five calls in all.
    b.onCall = [&] { Bus().UnRegisterClientEventListener(kType, &b); };
    Bus().DispatchClientEvent(kType, {});
    Bus().DispatchClientEvent(kType, {});
    EXPECT_EQ(calls, (Calls{"C:OpenSettingPanel", "B:OpenSettingPanel", "A:OpenSettingPanel",
                            "C:OpenSettingPanel", "A:OpenSettingPanel"}));
}

TEST_F(ClientEventManagerTest, ListenerAddedDuringDispatchWaitsForTheNextOne) {
    Recorder a("A", calls), late("Late", calls);
    // The action runs in both dispatches, so the second one registers Late again; as a duplicate
    // that adds no further entry.
    a.onCall = [&] { Bus().RegisterClientEventListener(kType, &late); };
    Bus().RegisterClientEventListener(kType, &a);
    Bus().DispatchClientEvent(kType, {});
    EXPECT_EQ(calls, (Calls{"A:OpenSettingPanel"}));
    Bus().DispatchClientEvent(kType, {});
    // Late is the newest listener by the second dispatch and therefore comes before A.
    EXPECT_EQ(calls, (Calls{"A:OpenSettingPanel", "Late:OpenSettingPanel", "A:OpenSettingPanel"}));
}

TEST_F(ClientEventManagerTest, ListenerRemovedByAnotherDuringDispatchIsSkipped) {
    Recorder a("A", calls), b("B", calls), c("C", calls);
    for (Recorder* r : {&a, &b, &c}) Bus().RegisterClientEventListener(kType, r);
    // C is called first, being the newest, so B is already gone when its turn would come.
    c.onCall = [&] { Bus().UnRegisterClientEventListener(kType, &b); };
    Bus().DispatchClientEvent(kType, {});
    EXPECT_EQ(calls, (Calls{"C:OpenSettingPanel", "A:OpenSettingPanel"}));
}

TEST_F(ClientEventManagerTest, EmptiedListStaysAndTakesLaterRegistrations) {
    Recorder a("A", calls), b("B", calls);
    Bus().RegisterClientEventListener(kType, &a);
    // The address is kept across the removal to show that the same list object stays in place,
    // empty, and is filled again later.
    const auto* list = Bus().Listeners(kType);
    Bus().UnRegisterClientEventListener(kType, &a);
    ASSERT_EQ(Bus().Listeners(kType), list);
    EXPECT_TRUE(list->empty());

    Bus().DispatchClientEvent(kType, {});
    EXPECT_TRUE(calls.empty());
    Bus().RegisterClientEventListener(kType, &b);
    EXPECT_EQ(Bus().Listeners(kType), list);
    EXPECT_EQ(*list, (std::vector<IClientEventListener*>{&b}));
    // Registering after a removal is not a duplicate, so nothing is logged.
    EXPECT_TRUE(log.infos.empty());
}

TEST_F(ClientEventManagerTest, UnknownTypesAndStrangersChangeNothing) {
    Recorder a("A", calls), stranger("Stranger", calls);
    // Neither dispatching nor unregistering may create a list for a type nobody has registered
    // for: Listeners() still answers null here, unlike the emptied list in the test above.
    Bus().DispatchClientEvent(ClientEventType::ReturnGame, {});
    Bus().UnRegisterClientEventListener(ClientEventType::ReturnGame, &a);
    EXPECT_EQ(Bus().Listeners(ClientEventType::ReturnGame), nullptr);

    Bus().RegisterClientEventListener(kType, &a);
    // Removing a listener that was never added must leave A in the list.
    Bus().UnRegisterClientEventListener(kType, &stranger);
    Bus().DispatchClientEvent(kType, {});
    EXPECT_EQ(calls, (Calls{"A:OpenSettingPanel"}));
    EXPECT_TRUE(log.infos.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ClientEventManagerTest, ThrowingListenerStopsTheWalkAndReachesTheCaller) {
    Recorder a("A", calls), b("B", calls);
    Bus().RegisterClientEventListener(kType, &a);
    Bus().RegisterClientEventListener(kType, &b);
    // B is newer than A and is called first. Its entry is written before the throw, and A's is
    // missing because the exception leaves the walk at once.
    b.onCall = [] { throw std::runtime_error("broken panel"); };
    EXPECT_THROW(Bus().DispatchClientEvent(kType, {}), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"B:OpenSettingPanel"}));
}

TEST_F(ClientEventManagerTest, ParametersReachTheListener) {
    struct Reader : IClientEventListener {
        std::vector<std::any> heard;
        void OnClientEventHandler(ClientEventType, const std::vector<std::any>& param) override {
            // Copied because the dispatched vector is a temporary that is gone by the time the
            // expectations run.
            heard = param;
        }
    } reader;
    Bus().RegisterClientEventListener(kType, &reader);
    // The text is wrapped in std::string on purpose: a bare literal would be stored as a const
    // char*, and the any_cast to std::string below would throw.
    Bus().DispatchClientEvent(kType, {std::string("x"), 7});
    ASSERT_EQ(reader.heard.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(reader.heard[0]), "x");
    EXPECT_EQ(std::any_cast<int>(reader.heard[1]), 7);
}

TEST(ClientEventTypeTest, NamesAndValuesAreFixed) {
    // Row order is part of the check: the loop expects each type's numeric value to equal its row,
    // from 0 for ReturnGame to 6 for OpenUserAgreementPanel.
    const std::vector<std::pair<ClientEventType, std::string>> table = {
        {ClientEventType::ReturnGame, "ReturnGame"},
        {ClientEventType::HidenSetingBtn, "HidenSetingBtn"},
        {ClientEventType::ShowSettingBtn, "ShowSettingBtn"},
        {ClientEventType::OpenSettingPanel, "OpenSettingPanel"},
        {ClientEventType::OpenEmailPanel, "OpenEmailPanel"},
        {ClientEventType::OpenPrivacyPolicyPanel, "OpenPrivacyPolicyPanel"},
        {ClientEventType::OpenUserAgreementPanel, "OpenUserAgreementPanel"}};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(static_cast<int>(table[i].first), static_cast<int>(i));
        EXPECT_EQ(ClientEventTypeName(table[i].first), table[i].second);
    }
    // 9 lies past the last named value, 6, so the name falls back to the number itself.
    EXPECT_EQ(ClientEventTypeName(static_cast<ClientEventType>(9)), "9");
}

TEST(ClientEventListenerTest, DefaultDisplayTextIsTheClassName) {
    struct PanelListener : IClientEventListener {
        void OnClientEventHandler(ClientEventType, const std::vector<std::any>&) override {}
    } listener;
    // Looks for a substring, because the text for a local class may also carry its enclosing
    // scope.
    EXPECT_NE(listener.ListenerDisplayText().find("PanelListener"), std::string::npos);
}

}  // namespace
