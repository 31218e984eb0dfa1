/*
 * Loads a scene holding a controller and a template with the game master and job worker, then
 * checks what entering it leaves behind. Loading the same index again stands for a new entry, so
 * stored counts, the single game master and the job worker's hook are observed across loads. Some
 * effects show right after LoadNow, while others are checked only after a frame has run.
 */
#include "sdk/base_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "progress/player_prefs_config.h"
#include "sdk/job_worker.h"
#include "tests/java/log_capture.h"
#include "tests/sdk/engine_fixture.h"

namespace {

// A scene controller that shows its entry count.
class ProbeController : public engine::ComponentOf<ProbeController, BaseController> {
  public:
    int Entries() const { return numofEnterScene; }
};

class BaseControllerTest : public pipeball::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
        // The store lives in memory and is opened anew for each test, which is why the first entry
        // counts as 1.
        engine::Settings::OpenInMemory();
        engine::SceneManager::Register(0, "Level", [this](engine::Scene& scene) {
            engine::SceneObject& master = scene.CreateTemplate("GameMaster");
            master.AddComponent<GameMaster>();
            master.AddComponent<JobWorker>();
            auto& controller = scene.CreateObject("Controller").AddComponent<ProbeController>();
            controller.sceneName = "Level";
            controller.gameMaster = &master;
            // Each load appends its own controller. Only the last one belongs to the current
            // scene, so tests read entries.back() and leave the older pointers alone.
            entries.push_back(&controller);
        });
    }

    std::vector<ProbeController*> entries;
};

TEST_F(BaseControllerTest, EachEntryRaisesTheStoredCountByOne) {
    engine::SceneManager::LoadNow(0);
    EXPECT_EQ(entries.back()->Entries(), 1);
    engine::SceneManager::LoadNow(0);
    EXPECT_EQ(entries.back()->Entries(), 2);
    EXPECT_EQ(CPlayerPrefs::GetInt("numof_enter_scene_Level"), 2);
}

TEST_F(BaseControllerTest, OneGameMasterForTheProcessAndLaterCopiesRemoveThemselves) {
    engine::SceneManager::LoadNow(0);
    GameMaster* first = GameMaster::instance.Get();
    ASSERT_NE(first, nullptr);
    engine::SceneManager::LoadNow(0);
    EXPECT_EQ(GameMaster::instance.Get(), first);

    // The Ref tests false once its object is destroyed, so it can still be asked after the frame
    // in which the extra copy goes; a plain pointer could not.
    engine::Ref<engine::SceneObject> extra = &engine::SceneObject::Create("GameMaster");
    extra->AddComponent<GameMaster>();
    runner.Frame();
    EXPECT_FALSE(extra);
    EXPECT_EQ(GameMaster::instance.Get(), first);
}

TEST_F(BaseControllerTest, StartTellsTheJobWorkerWhichSceneWasEntered) {
    std::vector<std::string> entered;
    engine::SceneManager::LoadNow(0);
    // The hook can be set only after a load has produced the instance. No frame runs between the
    // two loads, and the list ends up with one "Level", not two.
    JobWorker::instance->onEnterScene = [&](const std::string& name) { entered.push_back(name); };
    engine::SceneManager::LoadNow(0);
    runner.Frame();
    EXPECT_EQ(entered, std::vector<std::string>{"Level"});
}

TEST_F(BaseControllerTest, PauseAndResumeEachSaveTheStore) {
    engine::SceneManager::LoadNow(0);
    runner.Frame();
    pipeball::testing::LogCapture log;
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[info] On Application Pause",
                                                     "[info] On Application Pause"}));
}

}  // namespace
