/*
 * Checks two implementations of the same SDK interface against one shared set of requests and flag
 * queries. The Android one must turn each request into a numbered message to a Java host, and ask
 * the host anew for each flag; the default one must log a line per request and answer true to each
 * flag. The Java host is played by a recorder inside a test VM, so a test first drains its
 * records, makes the call, then compares what the host received. The remaining tests cover failing
 * Java calls, which must end as a logged error and a false answer, not as an exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/java_side.h"
#include "sdk/sdk_interface_android.h"
#include "sdk/sdk_interface_default.h"
#include "tests/java/java_test_vm.h"
#include "tests/java/log_capture.h"

namespace {

using pipeball::testing::LogCapture;
using pipeball::testing::TakeHostRecords;

// One row per request, shared by the Android and the default test, so a request added to the table
// is checked on both sides at once.
struct Request {
    const char* name;
    std::function<void(U8SDKInterface&)> call;
    std::string record;       // what the Java host receives
    std::string defaultLine;  // what the default interface logs instead
};

// Built on the first call and handed out by reference afterwards. The queryGameData row carries
// `?`, `&` and Chinese characters on purpose of the comparison: the text has to reach Java, and
// the log, unaltered.
const std::vector<Request>& Requests() {
    static const std::vector<Request> requests = {
        {"Login", [](U8SDKInterface& s) { s.Login(); }, R"(ReciveMessageFromPlovar(1, ""))",
         "[info] 登录"},
        {"ShowBanner", [](U8SDKInterface& s) { s.ShowBanner("0"); },
         R"(ReciveMessageFromPlovar(4, "0"))", "[info] 显示Banner:0"},
        {"HideBanner", [](U8SDKInterface& s) { s.HideBanner(); },
         R"(ReciveMessageFromPlovar(14, ""))", "[info] HideBanner"},
        {"ShowSplash", [](U8SDKInterface& s) { s.ShowSplash(); },
         R"(ReciveMessageFromPlovar(11, ""))", "[info] 显示闪屏"},
        {"ShowInters", [](U8SDKInterface& s) { s.ShowInters(); },
         R"(ReciveMessageFromPlovar(3, ""))", "[info] 显示插屏视频"},
        {"ShowReward", [](U8SDKInterface& s) { s.ShowReward(); },
         R"(ReciveMessageFromPlovar(5, ""))", "[info] 显示激励视频"},
        {"Exit", [](U8SDKInterface& s) { s.Exit(); }, R"(ReciveMessageFromPlovar(8, ""))",
         "[info] 退出"},
        {"queryGameData", [](U8SDKInterface& s) { s.queryGameData("https://x.test/q?a=1&b=数据"); },
         R"(ReciveMessageFromPlovar(12, "https://x.test/q?a=1&b=数据"))",
         "[info] 查询游戏数据：https://x.test/q?a=1&b=数据"},
        {"Openforum", [](U8SDKInterface& s) { s.Openforum(); },
         R"(ReciveMessageFromPlovar(13, ""))", "[info] 打开论坛"},
        {"showBigNative", [](U8SDKInterface& s) { s.showBigNative(); },
         R"(ReciveMessageFromPlovar(19, ""))", "[info] showBigNative"},
        {"hideBigNative", [](U8SDKInterface& s) { s.hideBigNative(); },
         R"(ReciveMessageFromPlovar(16, ""))", "[info] hideBigNative"},
        {"checkBigNative", [](U8SDKInterface& s) { s.checkBigNative(); },
         R"(ReciveMessageFromPlovar(17, ""))", "[info] checkBigNative"},
        {"OpenMoreGame", [](U8SDKInterface& s) { s.OpenMoreGame(); },
         R"(ReciveMessageFromPlovar(18, ""))", "[info] 打开更多游戏"},
    };
    return requests;
}

// The Java method name serves three uses: the key for the recorder's setFlag, the line the
// recorder notes when asked, and the name expected in a NoSuchMethodError.
struct Flag {
    const char* javaMethod;
    std::function<bool(U8SDKInterface&)> query;
};

const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"getBigNativeFlag", [](U8SDKInterface& s) { return s.getBigNativeFlag(); }},
        {"getIntersFlag", [](U8SDKInterface& s) { return s.getIntersFlag(); }},
        {"getVideoFlag", [](U8SDKInterface& s) { return s.getVideoFlag(); }},
        {"isSupportExit", [](U8SDKInterface& s) { return s.isSupportExit(); }},
    };
    return flags;
}

// The recorder's state sits on the Java side and outlasts a single test, so it is reset before the
// host is launched anew for each one.
class AndroidInterfaceTest : public ::testing::Test {
  protected:
    // GoogleTest runs this before it constructs the first fixture, so the VM is already up when
    // the `recorder` member is initialised.
    static void SetUpTestSuite() { pipeball::testing::StartTestVm(); }
    void SetUp() override {
        recorder.CallStatic("reset");
        pipeball::testing::LaunchHost(pipeball::testing::kRecordingHost);
    }
    engine::java::JavaClass recorder{pipeball::testing::kRecordingHost};
};

// The Java side is declared ready before the first Instance call here, since the test expects that
// state to yield the Android implementation. The second call must return the same pointer.
TEST_F(AndroidInterfaceTest, InstanceIsTheOneJavaInterfaceOnceTheJavaSideIsUp) {
    SetJavaSideReady(true);
    U8SDKInterface* first = U8SDKInterface::Instance();
    EXPECT_NE(dynamic_cast<SDKInterfaceAndroid*>(first), nullptr);
    EXPECT_EQ(U8SDKInterface::Instance(), first);
}

TEST_F(AndroidInterfaceTest, EachRequestSendsItsCodeAndText) {
    SDKInterfaceAndroid sdk;
    // Taking the records also empties them. Without this, whatever the launch left behind would be
    // counted with the first request.
    TakeHostRecords();
    for (const Request& request : Requests()) {
        request.call(sdk);
        EXPECT_EQ(TakeHostRecords(), request.record) << request.name;
    }
}

// A cached answer would fail twice here: the second query would still say false after setFlag, and
// the host would have noted one question instead of two. For getVideoFlag the expected record is
// "getVideoFlag\ngetVideoFlag"; setFlag itself leaves no entry.
TEST_F(AndroidInterfaceTest, FlagsAreAskedFreshOnEveryCall) {
    SDKInterfaceAndroid sdk;
    for (const Flag& flag : Flags()) {
        TakeHostRecords();
        EXPECT_FALSE(flag.query(sdk)) << flag.javaMethod;
        recorder.CallStatic("setFlag", {std::string(flag.javaMethod), true});
        EXPECT_TRUE(flag.query(sdk)) << flag.javaMethod;
        EXPECT_EQ(TakeHostRecords(), std::string(flag.javaMethod) + "\n" + flag.javaMethod);
    }
}

// The bare host lacks the flag methods. Each flag is asked twice, with the log cleared in between,
// so a failed lookup has to be reported again on the second attempt and leave no Java exception
// pending that would disturb the next call.
TEST_F(AndroidInterfaceTest, MissingJavaMethodLogsOneErrorAndAnswersFalseEachTime) {
    pipeball::testing::LaunchHost(pipeball::testing::kBareHost);
    SDKInterfaceAndroid sdk;
    LogCapture log;
    for (const Flag& flag : Flags()) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            log.Clear();
            EXPECT_FALSE(flag.query(sdk));
            EXPECT_EQ(log.Lines(),
                      std::vector<std::string>{
                          std::string("[error] java.lang.NoSuchMethodError: ") + flag.javaMethod});
        }
    }
}

TEST_F(AndroidInterfaceTest, ThrowingJavaSideIsLoggedAndSwallowed) {
    SDKInterfaceAndroid sdk;
    // The flag is set to true before it is broken, so the false answer below comes from the
    // exception and not from the flag's value.
    recorder.CallStatic("setFlag", {std::string("getVideoFlag"), true});
    recorder.CallStatic("breakFlag", {std::string("getVideoFlag")});
    LogCapture log;
    EXPECT_FALSE(sdk.getVideoFlag());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "[error] java.lang.IllegalStateException: getVideoFlag is broken"});
}

// Covers both kinds of call, a request without a result and a flag query. Two calls must give
// exactly two errors, in call order, each naming the Java method that could not be called.
TEST_F(AndroidInterfaceTest, NoPublishedActivityFailsEveryCallWithoutThrowing) {
    recorder.CallStatic("unpublishActivity");
    SDKInterfaceAndroid sdk;
    LogCapture log;
    sdk.Login();
    EXPECT_FALSE(sdk.getIntersFlag());
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "[error] java.lang.NullPointerException: cannot call ReciveMessageFromPlovar "
                  "on null",
                  "[error] java.lang.NullPointerException: cannot call getIntersFlag on null"}));
}

// A rewarded video is in flight from a request that reached the Java side until its answer;
// a request that failed never will be answered, so it leaves nothing in flight.
TEST_F(AndroidInterfaceTest, ARewardedVideoIsInFlightOnlyWhileItsRequestAwaitsAnAnswer) {
    SDKInterfaceAndroid sdk;
    EXPECT_FALSE(sdk.IsRewardVideoInFlight());
    sdk.ShowReward();
    EXPECT_TRUE(sdk.IsRewardVideoInFlight());

    // The first object still has its video in flight, so the failing case needs a second one that
    // starts with nothing pending.
    recorder.CallStatic("unpublishActivity");
    SDKInterfaceAndroid unreachable;
    LogCapture log;
    int unanswered = 0;
    unreachable.OnRewardVideoUnanswered = [&] { ++unanswered; };
    unreachable.ShowReward();
    EXPECT_FALSE(unreachable.IsRewardVideoInFlight());
    EXPECT_EQ(log.Lines().size(), 1u);
    // Whoever asked hears at once that no answer will come.
    EXPECT_EQ(unanswered, 1);
}

// Uses the same table as the Android test but compares `defaultLine`. The log is cleared before
// each request, so an extra line fails as well as a wrong one.
TEST(DefaultInterfaceTest, EachRequestOnlyLogsItsLine) {
    SDKInterfaceDefault sdk;
    LogCapture log;
    for (const Request& request : Requests()) {
        log.Clear();
        request.call(sdk);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{request.defaultLine}) << request.name;
    }
}

TEST(DefaultInterfaceTest, EveryFlagIsTrueWithoutALogLine) {
    SDKInterfaceDefault sdk;
    LogCapture log;
    for (const Flag& flag : Flags()) EXPECT_TRUE(flag.query(sdk)) << flag.javaMethod;
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
