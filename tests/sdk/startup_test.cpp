#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "progress/player_prefs_config.h"
#include "scenes/scenes.h"
#include "sdk/u8sdk_callback.h"
#include "shell/privacy_policy_tool.h"
#include "tests/java/log_capture.h"
#include "tests/sdk/recording_host_fixture.h"

namespace {

using pipeball::testing::kInters;
using pipeball::testing::kLogin;
using pipeball::testing::LogCapture;
using pipeball::testing::TakeHostRecords;

const std::string kBanner = R"(ReciveMessageFromPlovar(4, "0"))";

// The two scenes of the app: the real start-up scene, and a stand-in "Main" that notes what the
// Java host had been asked by the time it opened.
class StartupTest : public pipeball::testing::RecordingHostTest {
  protected:
    // The configuration and the settings are prepared before any scene is loaded. Registering the
    // scenes builds nothing yet; their build functions run when the scene is loaded.
    void SetUp() override {
        RecordingHostTest::SetUp();
        ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
        engine::Settings::OpenInMemory();
        engine::SceneManager::Register(scenes::kStartupSceneIndex, scenes::kStartupSceneName,
                                       scenes::BuildStartupScene);
        // Draining the host as the scene is built separates the requests made before it from those
        // made after it. The marker object lets a test see that the scene did open.
        engine::SceneManager::Register(1, "Main", [this](engine::Scene& scene) {
            scene.CreateObject("MainMarker");
            beforeMain.push_back(TakeHostRecords());
        });
    }

    // Loads the start-up scene and runs one frame, by the end of which the main scene is expected
    // to be open.
    void Start() {
        engine::SceneManager::LoadNow(scenes::kStartupSceneIndex);
        runner.Frame();
    }

    // Posting just queues the message; it reaches the receiver when a later frame runs.
    void SendFromSdk(const std::string& json) {
        engine::Messages::Post("OrvaneReceive", "recieveMessageFromAndroid", json);
    }

    // One entry for each time the main scene opened. An entry of "" means it opened with nothing
    // asked, which differs from an empty list.
    std::vector<std::string> beforeMain;
    LogCapture log;
};

// Comparing with a one-element list checks two things: the scene opened once, and a single login
// request came before it. The login counts as pending, not as done, because nobody has answered.
TEST_F(StartupTest, ExactlyOneLoginRequestBeforeMainOpens) {
    Start();
    EXPECT_EQ(beforeMain, std::vector<std::string>{kLogin});
    EXPECT_NE(engine::SceneObject::Find("MainMarker"), nullptr);
    EXPECT_TRUE(U8SDKCallback::InitCallback()->IsShowLogin);
    EXPECT_FALSE(U8SDKCallback::InitCallback()->IsLogin);
}

// The answer arrives at 0.5 seconds. At 1.9 nothing has been sent, at 2.1 the banner is there, and
// three more seconds bring no second one. Success, failure and silence all have to give this same
// timing.
TEST_F(StartupTest, BannerTwoSecondsInWhateverTheLoginResult) {
    struct Case {
        const char* answer;  // what the SDK reports half a second in; empty: nothing
        const char* line;
        bool loggedIn;
    };
    const Case cases[] = {
        {R"({"type":2,"msg":""})", "[info] 登录成功,进入游戏...", true},
        {R"({"type":3,"msg":""})", "[error] 登录失败！", false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        // SetUp and TearDown are called by hand around each case, so that no case inherits the
        // scenes, timers or login flags of the one before it.
        SetUp();
        log.Clear();
        Start();
        TakeHostRecords();
        runner.RunFor(0.5);
        if (*c.answer) SendFromSdk(c.answer);
        runner.RunFor(1.4);
        EXPECT_EQ(TakeHostRecords(), "") << c.answer;
        runner.RunFor(0.2);
        EXPECT_EQ(TakeHostRecords(), kBanner) << c.answer;
        runner.RunFor(3.0);
        EXPECT_EQ(TakeHostRecords(), "") << c.answer;

        U8SDKCallback* receiver = U8SDKCallback::InitCallback();
        EXPECT_EQ(receiver->IsLogin, c.loggedIn) << c.answer;
        // The pending flag stays true even after a successful login, so it cannot tell on its own
        // whether a login is still needed; IsLogin has to be read with it.
        EXPECT_TRUE(receiver->IsShowLogin) << c.answer;
        // Start-up may log other lines as well, so the expected one is searched for among them
        // instead of comparing the whole log.
        if (c.line) {
            const auto lines = log.Lines();
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.answer;
        }
        TearDown();
    }
}

// The login succeeds at three seconds, after the banner. The pending flag is still set then, but
// IsLogin takes precedence: the resume brings an interstitial, and the three seconds that follow,
// longer than the 2.5-second retry delay, bring no login request.
TEST_F(StartupTest, LoginThatSucceedsLateTurnsTheNextResumeIntoAnInterstitial) {
    SetFlag("getIntersFlag", true);
    Start();
    runner.RunFor(3.0);
    SendFromSdk(R"({"type":2,"msg":""})");
    runner.Frame();
    TakeHostRecords();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    runner.RunFor(3.0);
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag\n" + kInters);
}

// The main scene must still open, hence one empty entry in `beforeMain` and not an empty list.
// Three seconds cover the two-second mark at which the banner would have appeared.
TEST_F(StartupTest, AlreadyLoggedInStartsWithoutLoginOrBanner) {
    engine::Scene* empty = engine::SceneManager::Active();
    ASSERT_NE(empty, nullptr);
    U8SDKCallback::InitCallback()->IsLogin = true;
    Start();
    runner.RunFor(3.0);
    EXPECT_EQ(beforeMain, std::vector<std::string>{""});
    EXPECT_EQ(TakeHostRecords(), "");
    EXPECT_FALSE(U8SDKCallback::InitCallback()->IsShowLogin);
    EXPECT_EQ(engine::SceneObject::Find("FirstIn"), nullptr);
}

// Both texts are static, so they are cleared first; otherwise text loaded by an earlier test could
// satisfy the checks.
TEST_F(StartupTest, PrivacyTextsOfTheXiaomiPublisherAreLoaded) {
    PrivacyPolicyTool::PrivacyPolicyContent.clear();
    PrivacyPolicyTool::UserAgreementContent.clear();
    Start();
    EXPECT_NE(PrivacyPolicyTool::PrivacyPolicyContent.find("Orvane"), std::string::npos);
    EXPECT_FALSE(PrivacyPolicyTool::UserAgreementContent.empty());
    EXPECT_EQ(PrivacyPolicyTool::PrivacyPolicyHeight, 18100);
    EXPECT_EQ(PrivacyPolicyTool::UserAgreementHeight, 16300);
}

}  // namespace
