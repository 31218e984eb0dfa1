/*
 * Checks the web implementation of the SDK interface against a fake of the page's channel. The SDK
 * object receives two functions, one that sends a code with a text and one that asks a yes-or-no
 * question, and the fake notes each call as a line of text. A method listed as missing throws
 * instead, which lets the tests see that the SDK object logs the failure, answers no and does not
 * go on waiting for a video.
 */
#include "sdk/sdk_interface_web.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/java/log_capture.h"

namespace {

// The page's channel object as a test plays it: records each call, and throws for the methods
// it is told are missing.
struct FakeChannel {
    // Calls in the order they arrived, written as `method(code, "text")` for a request and
    // `method()` for a question.
    std::vector<std::string> calls;
    std::vector<std::string> missing;
    bool answer = true;

    // Runs before a call is recorded, so a missing method throws without leaving an entry in
    // `calls`.
    void Check(const std::string& method) const {
        for (const std::string& name : missing) {
            if (name == method) throw std::runtime_error("pipeballChannel." + method + ": missing");
        }
    }

    // Both functions capture `this`, so the fake must outlive the SDK object built from them; the
    // tests declare `page` before `sdk` for that reason. It also means that changes to `answer` or
    // `missing` take effect on an SDK object that already exists.
    SDKInterfaceWeb::Channel Reach() {
        return {[this](const std::string& method, int code, const std::string& text) {
                    Check(method);
                    calls.push_back(method + "(" + std::to_string(code) + ", \"" + text + "\")");
                },
                [this](const std::string& method) {
                    Check(method);
                    calls.push_back(method + "()");
                    return answer;
                }};
    }
};

// All requests go out first and are compared as one list, which checks their order and that none
// is sent twice.
TEST(SdkInterfaceWeb, EachRequestReachesTheChannelWithItsCodeAndPayload) {
    FakeChannel page;
    SDKInterfaceWeb sdk(page.Reach());
    sdk.Login();
    sdk.ShowBanner("0");
    sdk.HideBanner();
    sdk.ShowSplash();
    sdk.ShowInters();
    sdk.ShowReward();
    sdk.Exit();
    sdk.queryGameData("https://example.invalid/q?a=1");
    sdk.Openforum();
    sdk.showBigNative();
    sdk.hideBigNative();
    sdk.checkBigNative();
    sdk.OpenMoreGame();
    const std::string send = "ReciveMessageFromPlovar";
    EXPECT_EQ(page.calls, (std::vector<std::string>{
                              send + "(1, \"\")", send + "(4, \"0\")", send + "(14, \"\")",
                              send + "(11, \"\")", send + "(3, \"\")", send + "(5, \"\")",
                              send + "(8, \"\")", send + "(12, \"https://example.invalid/q?a=1\")",
                              send + "(13, \"\")", send + "(19, \"\")", send + "(16, \"\")",
                              send + "(17, \"\")", send + "(18, \"\")"}));
    // ShowReward reached the channel and nothing has answered it, so the video still counts as in
    // flight despite the requests sent after it.
    EXPECT_TRUE(sdk.IsRewardVideoInFlight());
}

// The page's answer changes between two getIntersFlag calls. The second result must follow it, and
// both questions must appear in the record, so a remembered answer would fail.
TEST(SdkInterfaceWeb, QuestionsAskTheChannelEveryTime) {
    FakeChannel page;
    SDKInterfaceWeb sdk(page.Reach());
    EXPECT_TRUE(sdk.getIntersFlag());
    page.answer = false;
    EXPECT_FALSE(sdk.getIntersFlag());
    EXPECT_FALSE(sdk.getVideoFlag());
    EXPECT_FALSE(sdk.getBigNativeFlag());
    EXPECT_FALSE(sdk.isSupportExit());
    EXPECT_EQ(page.calls,
              (std::vector<std::string>{"getIntersFlag()", "getIntersFlag()", "getVideoFlag()",
                                        "getBigNativeFlag()", "isSupportExit()"}));
}

// `answer` is still true here, so the no comes from the exception. Two questions must give two log
// lines: the failure is not reported just once.
TEST(SdkInterfaceWeb, AMissingMethodIsLoggedEachTimeAndAnswersNo) {
    FakeChannel page;
    page.missing = {"getVideoFlag"};
    SDKInterfaceWeb sdk(page.Reach());
    pipeball::testing::LogCapture log;
    EXPECT_FALSE(sdk.getVideoFlag());
    EXPECT_FALSE(sdk.getVideoFlag());
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"[error] pipeballChannel.getVideoFlag: missing",
                                        "[error] pipeballChannel.getVideoFlag: missing"}));
}

// The send method itself is missing, so ShowReward fails before the page hears of it. The SDK
// object must then clear the in-flight state and raise OnRewardVideoUnanswered before ShowReward
// returns, with a single log line.
TEST(SdkInterfaceWeb, AVideoThatCannotBeAskedForIsNotWaitedFor) {
    FakeChannel page;
    page.missing = {"ReciveMessageFromPlovar"};
    SDKInterfaceWeb sdk(page.Reach());
    pipeball::testing::LogCapture log;
    bool unanswered = false;
    sdk.OnRewardVideoUnanswered = [&] { unanswered = true; };
    sdk.ShowReward();
    EXPECT_FALSE(sdk.IsRewardVideoInFlight());
    EXPECT_TRUE(unanswered);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
