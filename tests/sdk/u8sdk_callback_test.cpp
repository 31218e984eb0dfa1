/*
 * Checks the receiver that takes JSON messages from the Java side and turns them into callbacks on
 * the SDK interface. A message is posted to an object by name, delivered on the next frame,
 * parsed, and sent by its type code to one of the interface's slots. Tests record what fired and
 * what was logged, and compare both. They also cover the state around a rewarded video, where an
 * answer counts just while a request is in flight, and the refusal of malformed messages, which
 * must not disturb the next one.
 */
#include "sdk/u8sdk_callback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "sdk/reward_video_request.h"
#include "sdk/u8sdk_interface.h"
#include "tests/java/log_capture.h"
#include "tests/sdk/engine_fixture.h"

namespace {

using pipeball::testing::LogCapture;

// The lines are compared whole, so the spacing and the number of equals signs matter; the login
// lines have no spaces around theirs, unlike the two init lines.
const std::string kInitSuccessLine =
    "[info] Plovar InitSDKSuccessful ================================= KVTSDK "
    "=============================== 调用成功";
const std::string kInitFailLine =
    "[info] Plovar InitSDKFail ================================= KVTSDK "
    "=============================== 调用失败";
const std::string kLoginSuccessLine =
    "[info] Plovar LoginSuccess=================================KVTSDK"
    "===============================调用成功";
const std::string kLoginFailLine =
    "[info] Plovar LoginFail====================================KVTSDK"
    "===============================调用失败";

// Every slot of the SDK interface writes what fired it into `fired`.
class ReceiverTest : public pipeball::testing::EngineTest {
  protected:
    // The callbacks capture `this`, so they are valid just as long as the fixture. The receiver is
    // created last, when the slots are already filled.
    void SetUp() override {
        EngineTest::SetUp();
        U8SDKInterface& sdk = *U8SDKInterface::Instance();
        sdk.OnInitSDKSuccessful = [this] { fired.push_back("init success"); };
        sdk.OnInitSDKFail = [this] { fired.push_back("init fail"); };
        sdk.OnLoginSuccess = [this] { fired.push_back("login success"); };
        sdk.OnLoginFail = [this] { fired.push_back("login fail"); };
        sdk.OnLoginOut = [this] { fired.push_back("logout"); };
        sdk.OnSwitchAccount = [this] { fired.push_back("switch account"); };
        sdk.OnRewardVideo = [this](const std::string& code) { fired.push_back("video " + code); };
        sdk.OnResourceResult = [this](const std::string& msg) {
            fired.push_back("resource " + msg);
        };
        receiver = U8SDKCallback::InitCallback();
    }

    // Sends the text the way the Java side does and lets the engine deliver it.
    void Send(const std::string& json) {
        // Post queues the message and the frame delivers it, so the effects are visible as soon as
        // Send returns.
        engine::Messages::Post(U8SDKCallback::kObjectName, U8SDKCallback::kReceiveMethod, json);
        runner.Frame();
    }

    // A rewarded video asked for, its answer left to the test: the default side's own answer
    // of no reward is dropped.
    void AskForVideo() {
        // ShowReward marks a video as in flight, and the default side queues its own "0" answer.
        // Clearing the queue before a frame runs drops that answer but leaves the video in flight,
        // so the next message a test sends is taken as the answer.
        U8SDKInterface::Instance()->ShowReward();
        engine::Messages::Clear();
        log.Clear();
    }

    std::vector<std::string> fired;
    U8SDKCallback* receiver = nullptr;
    LogCapture log;
};

TEST_F(ReceiverTest, EachCodeFiresItsSlotAfterItsLogLine) {
    struct Case {
        std::string json;
        std::vector<std::string> lines;
        std::vector<std::string> fired;
        // Set for rows whose result should reach the slot: without a request in flight, a video
        // result is logged and ignored.
        bool videoAsked = false;
    };
    const std::string unasked =
        R"([info] rewarded video result "1" with no video asked for: ignored)";
    // A type may come as a number or as a string of digits, and a numeric msg is passed on as
    // text: 1 arrives as "1". Unknown extra fields are ignored. Codes without a slot, such as 4,
    // 42 and -3, do nothing and log nothing. The row without a request relies on the ones before
    // it: each earlier answer ended its own request, so nothing is in flight by then.
    const Case cases[] = {
        {R"({"type":0,"msg":""})", {kInitSuccessLine}, {"init success"}},
        {R"({"type":1,"msg":""})", {kInitFailLine}, {"init fail"}},
        {R"({"type":"2","msg":""})", {kLoginSuccessLine}, {"login success"}},
        {R"({"type":2,"msg":""})", {kLoginSuccessLine}, {"login success"}},
        {R"({"type":3,"msg":""})", {kLoginFailLine}, {"login fail"}},
        {R"({"type":7,"msg":"1"})", {}, {"video 1"}, true},
        {R"({"type":7,"msg":1})", {}, {"video 1"}, true},
        {R"({"type":7,"msg":"0"})", {}, {"video 0"}, true},
        {R"({"type":7,"msg":"1"})", {unasked}, {}},
        {R"({"type":8,"msg":"资源","extra":true})", {}, {"resource 资源"}},
        {R"({"type":9,"msg":""})", {}, {"logout"}},
        {R"({"type":10,"msg":""})", {}, {"switch account"}},
        {R"({"type":4,"msg":""})", {}, {}},
        {R"({"type":42,"msg":""})", {}, {}},
        {R"({"type":-3,"msg":""})", {}, {}},
    };
    for (const Case& c : cases) {
        if (c.videoAsked) AskForVideo();
        log.Clear();
        fired.clear();
        Send(c.json);
        EXPECT_EQ(log.Lines(), c.lines) << c.json;
        EXPECT_EQ(fired, c.fired) << c.json;
    }
}

// Each bad message must cost one error line and nothing else. Nothing may fire, the login flag
// stays false, and a valid message sent afterwards is still handled.
TEST_F(ReceiverTest, MalformedMessageFailsInPlaceAndTheNextOneIsHandled) {
    // Many of these come close to a valid login success, type 2, so a lenient parser would report
    // a login that never happened. "4294967298" is 2^32 + 2, which would become 2 if cut to 32
    // bits. " 2" and "2a" would pass a conversion that skips blanks or stops at the first
    // non-digit.
    const std::string malformed[] = {
        R"({"type":2})",
        R"({"msg":""})",
        R"({"type":null,"msg":""})",
        R"({"type":2,"msg":null})",
        R"({"type":2.5,"msg":""})",
        R"({"type":"2a","msg":""})",
        R"({"type":" 2","msg":""})",
        R"({"type":"","msg":""})",
        R"({"type":"4294967298","msg":""})",
        R"({"type":true,"msg":""})",
        R"({"type":2,"msg":true})",
        R"({"type":2,"msg":{}})",
        R"([2,""])",
        R"({"type":2,"msg":"")",
        "",
    };
    for (const std::string& json : malformed) {
        log.Clear();
        Send(json);
        const auto lines = log.Lines();
        // A fatal assertion, because the next lines read `lines[0]`.
        ASSERT_EQ(lines.size(), 1u) << json;
        EXPECT_EQ(lines[0].rfind("[error] ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("SDK message"), std::string::npos) << lines[0];
    }
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(receiver->IsLogin);

    AskForVideo();
    Send(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(fired, std::vector<std::string>{"video 1"});
}

// A refused message is shown cut to its first 200 characters with control characters and broken
// bytes escaped: one short line, whatever the Java side sent.
TEST_F(ReceiverTest, ARefusedMessageIsLoggedCutAndEscaped) {
    struct Case {
        std::string message;
        std::string shown;  // what the line shows of it
    };
    // The string and the object are never closed, so this is malformed at any length. It is 17 +
    // 409600 = 409617 bytes long, and that total is what the log line has to state after the cut.
    const std::string huge = R"({"type":2,"msg":")" + std::string(400 * 1024, 'x');
    // The byte 0xE5 opens a three-byte UTF-8 character, but here it is followed by another 0xE5,
    // so each one is broken and counts as a character by itself. The opening `{"msg":"` takes 8 of
    // the 200 characters, which leaves room for 192 escaped bytes.
    const std::string wide = R"({"msg":")" + std::string(300, '\xE5') + "\"}";
    // The cut counts characters, not bytes. Each of these takes three bytes, so 200 characters are
    // 8 + 192 * 3 = 584 bytes, and the cut must not fall inside one of them.
    std::string chinese = R"({"msg":")";
    for (int i = 0; i < 250; ++i) chinese += "数";
    const Case cases[] = {
        {huge, huge.substr(0, 200) + "... (" + std::to_string(huge.size()) + " bytes)"},
        {"{\"type\":2,\n\"msg\":\"\r\t\x01\x7F\"", R"({"type":2,\n"msg":"\r\t\x01\x7F")"},
        // An overlong line feed is no character, whatever a reader of the log would make of it.
        {"{\"msg\":\"\xC0\x8A\"", R"({"msg":"\xC0\x8A")"},
        {wide, R"({"msg":")" +
                   [] {
                       std::string escaped;
                       for (int i = 0; i < 192; ++i) escaped += "\\xE5";
                       return escaped;
                   }() +
                   "... (" + std::to_string(wide.size()) + " bytes)"},
        {chinese,
         chinese.substr(0, 8 + 192 * 3) + "... (" + std::to_string(chinese.size()) + " bytes)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        Send(c.message);
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("SDK message " + c.shown + " refused: "), std::string::npos)
            << lines[0].substr(0, 400);
        // Escaping makes the text longer: 192 broken bytes at four characters each, plus the
        // opening 8, give 776. The bound leaves room for that and for the words around it.
        EXPECT_LT(lines[0].size(), 1200u);
        EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    }
    EXPECT_TRUE(fired.empty());
}

// An empty slot still gets the log line, but the login is not noted, since the flag is set as part
// of running the callback. Code that needs IsLogin must therefore have filled the slot before the
// result arrives.
TEST_F(ReceiverTest, LoginSuccessSetsTheFlagOnlyWhenItsSlotHeldACallback) {
    U8SDKInterface::Instance()->OnLoginSuccess = nullptr;
    Send(R"({"type":2,"msg":""})");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{kLoginSuccessLine});
    EXPECT_FALSE(receiver->IsLogin);

    // Inside the callback the player still counts as logged out, so a handler must not rely on
    // IsLogin to see the success it is being told about.
    U8SDKInterface::Instance()->OnLoginSuccess = [this] {
        EXPECT_FALSE(receiver->IsLogin) << "the flag is set after the callback returns";
    };
    Send(R"({"type":2,"msg":""})");
    EXPECT_TRUE(receiver->IsLogin);
}

// Neither message resets IsLogin, so the receiver goes on reporting a login after a logout. The
// flag says that a login succeeded, not that the account is still the same.
TEST_F(ReceiverTest, LogoutAndAccountSwitchLeaveTheLoginFlags) {
    Send(R"({"type":2,"msg":""})");
    Send(R"({"type":9,"msg":""})");
    Send(R"({"type":10,"msg":""})");
    EXPECT_TRUE(receiver->IsLogin);
    EXPECT_FALSE(receiver->IsShowLogin);
}

// The default side has no video to show but still answers, with "0". The answer travels as a
// message, so it arrives one frame later and not inside ShowReward, and callers see the same order
// as with a real SDK.
TEST_F(ReceiverTest, TheDefaultSideAnswersARewardedVideoRequestWithNoReward) {
    U8SDKInterface::Instance()->ShowReward();
    EXPECT_TRUE(fired.empty()) << "answered through the receiver, at the next frame";
    runner.Frame();
    EXPECT_EQ(fired, std::vector<std::string>{"video 0"});
}

// From the request to its answer, a control that asks for a video takes no click, so a second
// tap cannot find the video gone; the answer's own handler already sees the control free.
TEST_F(ReceiverTest, AControlThatAsksForAVideoTakesNoClickWhileOneIsInFlight) {
    U8SDKInterface& sdk = *U8SDKInterface::Instance();
    engine::SceneObject& object = engine::SceneObject::Create("WatchButton");
    auto& button = object.AddComponent<engine::Button>();
    // The lock sits on the same object as the button and is what ties the button to the in-flight
    // state.
    object.AddComponent<RewardVideoLock>();
    int clicks = 0;
    button.onClick.Add([&] {
        ++clicks;
        sdk.ShowReward();
    });
    // Holds one entry per answer, so the comparison below checks both that a single answer came
    // and that the button was already free when it did.
    std::vector<bool> freeWhenAnswered;
    sdk.OnRewardVideo = [&](const std::string&) {
        freeWhenAnswered.push_back(button.AcceptsPointer());
    };

    button.Click();
    EXPECT_TRUE(sdk.IsRewardVideoInFlight());
    // The handler adds to `clicks` before it asks for a video, so a count of one shows that this
    // click never reached it.
    button.Click();
    EXPECT_EQ(clicks, 1) << "the second tap found the control locked";
    EXPECT_FALSE(button.AcceptsPointer());

    runner.Frame();  // the answer
    EXPECT_EQ(freeWhenAnswered, std::vector<bool>{true});
    EXPECT_FALSE(sdk.IsRewardVideoInFlight());
    button.Click();
    EXPECT_EQ(clicks, 2);
    // Delivers the answer to the second request while the locals that the handlers capture by
    // reference are still alive.
    runner.Frame();
}

// The video is asked for first, so the result is accepted as an answer. Without that, the silence
// could not be checked, because an unasked result logs a line of its own.
TEST_F(ReceiverTest, EmptySlotDropsTheResultSilently) {
    U8SDKInterface::Instance()->OnRewardVideo = nullptr;
    AskForVideo();
    Send(R"({"type":7,"msg":"1"})");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(fired.empty());
}

// A slot holds a single callback, and assigning replaces it instead of adding to it. A screen that
// takes over the slot therefore silences the one before it.
TEST_F(ReceiverTest, ReassignedSlotCallsOnlyTheNewCallbackOnce) {
    int first = 0;
    int second = 0;
    U8SDKInterface::Instance()->OnRewardVideo = [&](const std::string&) { ++first; };
    U8SDKInterface::Instance()->OnRewardVideo = [&](const std::string&) { ++second; };
    AskForVideo();
    Send(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The callback empties the slot it is being called from, then still uses its captured reference
// and its argument. That works just if the running callable outlives the slot's content, so the
// caller must not invoke it directly in place.
TEST_F(ReceiverTest, CallbackMayReplaceItsOwnSlot) {
    std::string seen;
    U8SDKInterface::Instance()->OnRewardVideo = [&](const std::string& code) {
        U8SDKInterface::Instance()->OnRewardVideo = nullptr;
        seen = code;
    };
    AskForVideo();
    Send(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(seen, "1");
}

// The Java side addresses the receiver by object name, so both the name and the object have to
// outlast a scene change. The message sent after the load shows that delivery still works.
TEST_F(ReceiverTest, OneReceiverThatSurvivesSceneLoads) {
    EXPECT_EQ(U8SDKCallback::InitCallback(), receiver);
    EXPECT_EQ(receiver->Object().Name(), "OrvaneReceive");
    engine::SceneManager::LoadNow(0);
    EXPECT_EQ(U8SDKCallback::InitCallback(), receiver);
    Send(R"({"type":9,"msg":""})");
    EXPECT_EQ(fired, std::vector<std::string>{"logout"});
}

// Built on EngineTest directly, because ReceiverTest creates a receiver in its SetUp and these
// tests need to place the named object first.
class ReceiverAdoptionTest : public pipeball::testing::EngineTest {};

// The component already placed is returned as it is. A second one would split the login flags
// between two receivers.
TEST_F(ReceiverAdoptionTest, ExistingObjectOfThatNameIsAdopted) {
    engine::SceneObject& placed = engine::SceneObject::Create("OrvaneReceive");
    U8SDKCallback& component = placed.AddComponent<U8SDKCallback>();
    EXPECT_EQ(U8SDKCallback::InitCallback(), &component);
    EXPECT_EQ(U8SDKCallback::InitCallback(), &component);
}

// The object is found by name but lacks the component, so the receiver is added to it and no
// second object of that name is created. Comparing the object's address shows this.
TEST_F(ReceiverAdoptionTest, ExistingObjectWithoutReceiverGetsOne) {
    engine::SceneObject& placed = engine::SceneObject::Create("OrvaneReceive");
    U8SDKCallback* receiver = U8SDKCallback::InitCallback();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(&receiver->Object(), &placed);
}

}  // namespace
