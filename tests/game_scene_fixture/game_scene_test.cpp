/*
 * Brings the engine to a known state around each test and gives the tests their means of driving
 * the scene. SetUp configures the player prefs from the shipped configuration, and LoadMain then
 * builds the scene, so Click, Shown and Crash have objects to find. Engine and log are shared by
 * the process, so TearDown resets both.
 */
#include "tests/game_scene_fixture/game_scene_test.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "progress/player_prefs_config.h"
#include "scenes/scenes.h"

void GameSceneTest::SetUp() {
    engine::Engine::Reset();
    engine::Log::SetQuiet(true);
    sink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
        (level == engine::Log::Level::Error ? errors : infos).emplace_back(text);
    });
    ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
}

void GameSceneTest::TearDown() {
    engine::Engine::Reset();
    engine::Log::RemoveSink(sink_);
    engine::Log::SetQuiet(false);
}

void GameSceneTest::LoadMain() {
    engine::SceneManager::Register(1, "Main", scenes::BuildMainScene);
    engine::SceneManager::LoadNow(1);
    run.Frame();
}

bool GameSceneTest::Shown(const std::string& path) const {
    return engine::SceneObject::Find(path) != nullptr;
}

void GameSceneTest::Click(const std::string& path) {
    engine::SceneObject* object = engine::SceneObject::Find(path);
    // A failed ASSERT leaves only this helper. The calling test carries on.
    ASSERT_NE(object, nullptr) << "nothing shown at " << path;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path << " is no button";
    button->Click();
}

bool GameSceneTest::Logged(const std::string& line) const {
    // Matches a whole line, not a part of one, and does not look among the errors.
    return std::find(infos.begin(), infos.end(), line) != infos.end();
}

void GameSceneTest::Crash() {
    engine::SceneObject& piece = engine::SceneObject::Create("Piece");
    piece.SetTag("Brick");
    piece.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
    piece.GetTransform().SetPosition(Game().player->GetTransform().Position());
    EXPECT_TRUE(run.RunUntil([this] { return Shown("Canvas/GameOverPanel"); }, 1.0));
    // Removed so that it does not stay on the ball for what the test does next.
    engine::SceneObject::Destroy(&piece);
}
