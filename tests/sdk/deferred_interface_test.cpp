// The SDK interface while the Java side starts on a thread of its own: what the game asks for
// meanwhile reaches the recording Java host once the start has gone well, or is dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages.h"
#include "sdk/java_side.h"
#include "sdk/sdk_interface_deferred.h"
#include "sdk/u8sdk_callback.h"
#include "sdk/u8sdk_interface.h"
#include "tests/java/log_capture.h"
#include "tests/sdk/recording_host_fixture.h"

namespace {

using pipeball::testing::kLogin;
using pipeball::testing::LogCapture;
using pipeball::testing::TakeHostRecords;

const std::string kBanner = R"(ReciveMessageFromPlovar(4, "0"))";
const std::string kQuery = R"(ReciveMessageFromPlovar(12, "https://x.test/q"))";

class DeferredInterfaceTest : public pipeball::testing::RecordingHostTest {
  protected:
    void SetUp() override {
        RecordingHostTest::SetUp();
        SetJavaSideStarting();
        TakeHostRecords();
    }

    // What the game asks for at start-up, and a little after.
    static void AskForTheStartupRequests() {
        U8SDKInterface& sdk = *U8SDKInterface::Instance();
        sdk.Login();
        sdk.ShowBanner("0");
        sdk.queryGameData("https://x.test/q");
    }
};

TEST_F(DeferredInterfaceTest, KeptRequestsReachTheJavaSideInOrderOnceWhenItIsUp) {
    U8SDKInterface* sdk = U8SDKInterface::Instance();
    ASSERT_NE(dynamic_cast<SDKInterfaceDeferred*>(sdk), nullptr);
    AskForTheStartupRequests();
    U8SDKInterface::CatchUpWithJavaSide();  // still starting: nothing goes yet
    EXPECT_EQ(TakeHostRecords(), "");

    SetJavaSideReady(true);
    U8SDKInterface::CatchUpWithJavaSide();
    EXPECT_EQ(TakeHostRecords(), kLogin + "\n" + kBanner + "\n" + kQuery);
    U8SDKInterface::CatchUpWithJavaSide();
    EXPECT_EQ(TakeHostRecords(), "");

    // From then on a request goes at once, and the game keeps the same interface.
    sdk->Login();
    EXPECT_EQ(TakeHostRecords(), kLogin);
    EXPECT_EQ(U8SDKInterface::Instance(), sdk);
}

TEST_F(DeferredInterfaceTest, AnAnswerToAKeptRequestArrivesThroughTheCallbacksSetMeanwhile) {
    bool loggedIn = false;
    U8SDKInterface::Instance()->OnLoginSuccess = [&loggedIn] { loggedIn = true; };
    U8SDKCallback::InitCallback();
    U8SDKInterface::Instance()->Login();
    SetJavaSideReady(true);
    U8SDKInterface::CatchUpWithJavaSide();
    EXPECT_EQ(TakeHostRecords(), kLogin);

    engine::Messages::Post(U8SDKCallback::kObjectName, U8SDKCallback::kReceiveMethod,
                           R"({"type":2,"msg":""})");
    FrameAfter(0.02);
    EXPECT_TRUE(loggedIn);
}

TEST_F(DeferredInterfaceTest, AFailedStartDropsTheKeptRequestsWithOneLineAndGoesOnWithout) {
    AskForTheStartupRequests();
    LogCapture log;
    SetJavaSideReady(false);
    U8SDKInterface::CatchUpWithJavaSide();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "[info] the Java side did not start: 3 requests to it dropped "
                               "(Login, ShowBanner, queryGameData)"});
    log.Clear();
    U8SDKInterface::Instance()->Login();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[info] 登录"});  // the default interface
    EXPECT_EQ(TakeHostRecords(), "");
}

// No frame waits for the start: a question asked meanwhile answers false at once, and one that
// must have the Java side's answer gets it after the requests kept before it, however the start
// ends.
TEST_F(DeferredInterfaceTest, AQuestionWaitsForNoFrameAndIsAnsweredWhenTheStartHasEnded) {
    struct Case {
        bool startGoesWell;
        std::string records;
        bool answer;
    };
    for (const Case& c : {Case{true, kLogin + "\ngetVideoFlag", true}, Case{false, "", true}}) {
        SCOPED_TRACE(c.startGoesWell);
        U8SDKInterface::Forget();
        SetJavaSideStarting();
        SetFlag("getVideoFlag", true);
        U8SDKInterface& sdk = *U8SDKInterface::Instance();
        sdk.Login();
        std::vector<bool> answers;
        EXPECT_FALSE(sdk.CanAnswerNow());
        EXPECT_FALSE(sdk.getVideoFlag());
        sdk.WhenAnswerable([&] { answers.push_back(U8SDKInterface::Instance()->getVideoFlag()); });
        EXPECT_EQ(TakeHostRecords(), "");
        EXPECT_TRUE(answers.empty());

        SetJavaSideReady(c.startGoesWell);
        U8SDKInterface::CatchUpWithJavaSide();
        EXPECT_EQ(TakeHostRecords(), c.records);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});  // the default interface says yes
        U8SDKInterface::CatchUpWithJavaSide();
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(DeferredInterfaceTest, AQuitBeforeTheJavaSideIsUpDropsTheKeptRequestsAndSaysWhy) {
    U8SDKInterface::Instance()->Login();
    U8SDKInterface::Instance()->ShowReward();
    EXPECT_TRUE(U8SDKInterface::Instance()->IsRewardVideoInFlight());
    LogCapture log;
    U8SDKInterface::DropKeptRequests("the game quit before the Java side was up");
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"[info] the game quit before the Java side was up: 2 "
                                       "requests to it dropped (Login, ShowReward)"});
    EXPECT_FALSE(U8SDKInterface::Instance()->IsRewardVideoInFlight());
    // Nothing is left to send should the Java side come up after all.
    SetJavaSideReady(true);
    U8SDKInterface::CatchUpWithJavaSide();
    EXPECT_EQ(TakeHostRecords(), "");
}

TEST_F(DeferredInterfaceTest, AKeptRewardedVideoStaysInFlightUntilTheJavaSideTakesIt) {
    U8SDKInterface* sdk = U8SDKInterface::Instance();
    sdk->ShowReward();
    EXPECT_TRUE(sdk->IsRewardVideoInFlight());
    SetJavaSideReady(true);
    U8SDKInterface::CatchUpWithJavaSide();
    EXPECT_EQ(TakeHostRecords(), R"(ReciveMessageFromPlovar(5, ""))");
    EXPECT_TRUE(sdk->IsRewardVideoInFlight());
    // Its result clears the flag as ever.
    U8SDKCallback::InitCallback()->OnRewardVideo("1");
    EXPECT_FALSE(sdk->IsRewardVideoInFlight());
}

}  // namespace
