#include "app/desktop_java.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "flavour/game_config.h"
#include "platform/application.h"
#include "platform/assets.h"
#include "platform/java/java_class.h"
#include "platform/java/vm.h"
#include "platform/settings.h"
#include "progress/player_prefs_config.h"
#include "scenes/scenes.h"
#include "sdk/sdk_manager.h"
#include "sdk/u8sdk_callback.h"
#include "sdk/u8sdk_interface.h"
#include "tests/java/log_capture.h"
#include "tests/sdk/engine_fixture.h"

namespace {

using pipeball::testing::LogCapture;

class DesktopJavaTest : public pipeball::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConfigureGame();
    }

    static void ConfigureGame() {
        ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
        engine::Settings::OpenInMemory();
    }

    // Starts the Java side and the start-up scene, as the game does.
    static void StartGame() {
        const engine::StartStatus status = StartDesktopJava({});
        ASSERT_TRUE(status) << status.Why();
        engine::SceneManager::Register(scenes::kStartupSceneIndex, scenes::kStartupSceneName,
                                       scenes::BuildStartupScene);
        engine::SceneManager::Register(1, "Main", [](engine::Scene&) {});
        engine::SceneManager::LoadNow(scenes::kStartupSceneIndex);
    }

    bool Logged(const std::string& line) const {
        const auto lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    LogCapture log;
};

// The configuration is checked as it loads (see the configuration's own tests); without one there
// is nothing to start a VM with.
TEST_F(DesktopJavaTest, WithoutAConfigurationTheStartStopsBeforeAnyVm) {
    const bool vmBefore = engine::java::VmAvailable();
    GameConfig::Forget();
    const engine::StartStatus status = StartDesktopJava({});
    ASSERT_FALSE(status);
    EXPECT_EQ(status.Why(),
              "the Java side could not be started: no game configuration has been loaded");
    EXPECT_EQ(engine::java::VmAvailable(), vmBefore) << "no VM started";
}

TEST_F(DesktopJavaTest, TheSdkTimingsReachTheJavaSideAsSystemProperties) {
    GameConfig config = GameConfig::Current();
    config.desktopSdk = {.initDelaySeconds = 0.5,
                         .loginDelaySeconds = 1,
                         .advertLoadSeconds = 3,
                         .rewardedVideoSeconds = 2,
                         .rewardResultDelaySeconds = 0.1};
    GameConfig::Use(config);
    EXPECT_EQ(DesktopSdkProperties(), (std::vector<std::string>{
                                          "-Dpipeball.desktopSdk.initDelaySeconds=0.5",
                                          "-Dpipeball.desktopSdk.loginDelaySeconds=1",
                                          "-Dpipeball.desktopSdk.advertLoadSeconds=3",
                                          "-Dpipeball.desktopSdk.rewardedVideoSeconds=2",
                                          "-Dpipeball.desktopSdk.rewardResultDelaySeconds=0.1",
                                      }));
}

// The game against the desktop channel SDK, on the headless clock with the configured timings.
TEST_F(DesktopJavaTest, DesktopSdkAnswersLikeAChannelSdk) {
    ASSERT_NO_FATAL_FAILURE(StartGame());

    runner.RunFor(1.0);
    EXPECT_TRUE(Logged("[info] 初始化成功，登录游戏"));
    EXPECT_TRUE(Logged("[info] [desktop SDK] login requested"));
    EXPECT_FALSE(U8SDKCallback::InitCallback()->IsLogin);
    runner.RunFor(0.1);
    EXPECT_TRUE(Logged("[info] 登录成功,进入游戏..."));
    EXPECT_TRUE(U8SDKCallback::InitCallback()->IsLogin);
    runner.RunFor(1.0);
    EXPECT_TRUE(Logged("[info] [desktop SDK] banner shown (0)"));

    SDKManager* facade = SDKManager::Instance();
    EXPECT_FALSE(facade->IsVideoFlag());
    runner.RunFor(1.0);
    EXPECT_TRUE(facade->IsVideoFlag());

    std::vector<std::string> rewards;
    U8SDKInterface::Instance()->OnRewardVideo = [&](const std::string& code) {
        rewards.push_back(code);
        EXPECT_FALSE(engine::Application::IsPaused()) << "the result comes after the resume";
    };
    facade->ShowReward();
    EXPECT_FALSE(facade->IsVideoFlag());
    runner.Frame();
    EXPECT_TRUE(engine::Application::IsPaused());
    runner.RunFor(1.9);
    EXPECT_TRUE(engine::Application::IsPaused());
    EXPECT_TRUE(rewards.empty());
    runner.RunFor(0.3);
    EXPECT_FALSE(engine::Application::IsPaused());
    EXPECT_EQ(rewards, std::vector<std::string>{"1"});

    facade->Exit();
    runner.Frame();
    EXPECT_TRUE(engine::Application::QuitRequested());

    // The configured options keep the JVM out of /tmp: no performance-data file, and no attach
    // listener that a file there could wake.
    const std::string pid = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/tmp")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("hsperfdata_")) {
            EXPECT_FALSE(std::filesystem::exists(entry.path() / pid)) << entry.path();
        }
        EXPECT_NE(name, ".java_pid" + pid);
    }
    const std::string arguments = engine::java::JavaClass("java.lang.management.ManagementFactory")
                                      .CallStaticObject("getRuntimeMXBean")
                                      .CallObject("getInputArguments")
                                      .ToString();
    EXPECT_NE(arguments.find("-XX:+DisableAttachMechanism"), std::string::npos) << arguments;
    // The class-data archive the build made is the one mapped: a JVM that could not map an archive
    // it was given runs without sharing.
    EXPECT_NE(arguments.find("-XX:SharedArchiveFile=" +
                             engine::Assets::Path("java/pipeball.jsa").string()),
              std::string::npos)
        << arguments;
    const std::string vmInfo = engine::java::JavaClass("java.lang.System")
                                   .CallStaticObject("getProperty", {std::string("java.vm.info")})
                                   .ToString();
    EXPECT_NE(vmInfo.find("sharing"), std::string::npos) << vmInfo;
}

// The JVM outlives an engine reset (a process can create only one): a game started again in the
// same process, whose engine clock starts again from zero, is answered on its own time.
TEST_F(DesktopJavaTest, DesktopSdkAnswersAGameStartedAgainAfterAReset) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    runner.RunFor(5.0);
    ASSERT_TRUE(Logged("[info] 登录成功,进入游戏..."));

    engine::Engine::Reset();
    log.Clear();
    ConfigureGame();
    ASSERT_NO_FATAL_FAILURE(StartGame());
    runner.RunFor(1.0);
    EXPECT_TRUE(Logged("[info] 初始化成功，登录游戏"));
    EXPECT_FALSE(U8SDKCallback::InitCallback()->IsLogin);
    runner.RunFor(0.1);
    EXPECT_TRUE(Logged("[info] 登录成功,进入游戏..."));
    EXPECT_TRUE(U8SDKCallback::InitCallback()->IsLogin);
}

}  // namespace
