/*
 * Builds the start-up and main scenes in code and registers a builder for each. BuildMainScene
 * passes its results down a chain: the materials go into the track templates, both go into the
 * stage, and all three into the run controller, around which the panels are then built.
 */
#include "scenes/scenes.h"

#include "run/game_manager.h"
#include "scenes/game_master_template.h"
#include "scenes/main_panels.h"
#include "scenes/panel_motion.h"
#include "scenes/scene_materials.h"
#include "scenes/stage.h"
#include "scenes/track_templates.h"
#include "scenes/world_recede.h"
#include "sdk/base_controller.h"
#include "sdk/first_in.h"

namespace scenes {

void BuildStartupScene(engine::Scene& scene) {
    scene.CreateObject("FirstIn").AddComponent<FirstIn>();
}

namespace {

GameManager& BuildController(engine::Scene& scene, const SceneMaterials& materials,
                             const TrackTemplates& templates, const Stage& stage) {
    auto& controller = scene.CreateObject("GameManager").AddComponent<GameManager>();
    controller.pipe1 = templates.pipe1;
    controller.pipe2 = templates.pipe2;
    // Tube materials and sky colours are parallel lists: MakeSceneMaterials adds one of each per
    // background, so one index serves both.
    controller.PipeMaterials = materials.tubes;
    controller.PipeColors = materials.skies;
    controller.brickTemplates = templates.bricks;
    controller.rubyTemplate = templates.ruby;
    controller.pipeRegion = stage.pipeRegion;
    controller.brickRegion = stage.brickRegion;
    controller.player = stage.player;
    return controller;
}

// Keeps the game master alive, counts the entries of "Main" and asks for the main track.
MainController& BuildSceneController(engine::Scene& scene) {
    auto& controller = scene.CreateObject("MainController").AddComponent<MainController>();
    controller.gameMaster = BuildGameMasterTemplate(scene);
    // The same name under which RegisterGameScenes registers the game scene.
    controller.sceneName = "Main";
    controller.music = Music::Type::MainMusic;
    return controller;
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    MainController& sceneController = BuildSceneController(scene);
    SceneMaterials materials = MakeSceneMaterials();
    TrackTemplates templates = BuildTrackTemplates(scene, materials);
    Stage stage = BuildStage(scene, materials, templates);
    GameManager& controller = BuildController(scene, materials, templates, stage);
    BuildPanels(scene, controller, sceneController);
    // Comes after BuildPanels because BuildController does not set gameoverPanel, which is
    // dereferenced just below.
    auto& recede = stage.camera->AddComponent<WorldRecede>();
    recede.cover = controller.gameoverPanel;
    // Once the panel starts to move in.
    if (auto* motion = controller.gameoverPanel->GetComponent<PanelMotion>()) {
        // Without a PanelMotion on the panel, the recede component keeps its own default delay.
        recede.delay = motion->delay;
    }
}

}  // namespace scenes

void RegisterGameScenes() {
    engine::SceneManager::Register(scenes::kStartupSceneIndex, scenes::kStartupSceneName,
                                   scenes::BuildStartupScene);
    engine::SceneManager::Register(1, "Main", scenes::BuildMainScene);
}
