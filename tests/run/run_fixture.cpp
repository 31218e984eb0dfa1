/*
 * Builds a miniature game scene in code and drives it frame by frame, so that tests can play a run
 * and inspect its objects and log. RunTest::SetUp resets the engine and hooks the log and the
 * fixed-step counter; LoadScene then has BuildRunScene create the sound, panels, dialogs,
 * templates and ball and wire them into GameManager. The helpers that start a run, crash the ball
 * or list bricks reach the scene through Game() and Ball(), so LoadScene has to come first. Log
 * lines gather in infos and errors, and fixedSteps_ is what Steps waits on.
 */
#include "tests/run/run_fixture.h"

#include <algorithm>
#include <memory>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/player_prefs_config.h"
#include "shell/dialog_controller.h"
#include "shell/sound.h"
#include "tests/support/frames_until.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// A ring gets one material per game colour, so a change to NUM_COLOR is followed here.
constexpr int kColours = GameManager::NUM_COLOR;
constexpr int kBackgrounds = 3;
// PlayerTest sets a ball count of 3 and uses the current ball as an index into the skins, so the
// two numbers belong together.
constexpr int kSkins = 3;

// What a run reads of the configuration: the store's salts, the flavour and the adverts' pacing.
GameConfig Configuration(bool testBuild) {
    GameConfig config;
    config.playerPrefs = {.salt = 575885525,
                          .derivationSalt = *GameConfig::PlayerPrefs::DerivationSaltFromHex(
                              "09e3021d1bca4063b3b6c9dec0")};
    config.version = {.flavour = "xiaomi", .test = testBuild};
    config.advertPacing = {.interstitialDelaySeconds = 1.0f, .splashIntervalSeconds = 10};
    return config;
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    // Tests recognise a played sound by this name, so renaming a clip breaks their expected lists.
    clip->name = name;
    clip->length = 0.2f;
    return clip;
}

// Makes a separate material per index, told apart by name and red: Materials("skin", 3) gives
// skin0, skin1 and skin2 with red 0, 0.1 and 0.2. Alpha starts at 1, which the blinking test
// relies on when it checks that the shared skin stayed solid.
std::vector<std::shared_ptr<engine::Material>> Materials(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < count; ++i) {
        materials.push_back(engine::Material::Make(prefix + std::to_string(i),
                                                   engine::Color(0.1f * i, 0.5f, 0.5f, 1.0f)));
    }
    return materials;
}

SceneObject& Panel(engine::Scene& scene, const std::string& name, bool active) {
    SceneObject& panel = scene.CreateObject(name);
    panel.SetActive(active);
    return panel;
}

engine::Text& Label(engine::Scene& scene, const std::string& name, SceneObject* parent) {
    return scene.CreateObject(name, parent).AddComponent<engine::Text>();
}

void BuildSound(engine::Scene& scene) {
    SceneObject& object = scene.CreateObject("Sound");
    auto& effects = object.AddComponent<engine::AudioSource>();
    auto& loop = scene.CreateObject("Loop", &object).AddComponent<engine::AudioSource>();
    Sound& sound = object.AddComponent<Sound>();
    sound.audioSource = &effects;
    sound.loopAudioSource = &loop;
    sound.buttonClips = {Clip("click")};
    sound.otherClips = {Clip("break"), Clip("score"), Clip("ruby")};
    // ReviveTest expects these three to be played as cues, unlike "break" in the list above.
    sound.cueClips = {Clip("tick"), Clip("game_over"), Clip("revive")};
}

// A fragment or smoke puff: a body that removes itself after a while.
SceneObject& Debris(engine::Scene& scene, const std::string& name, float lifetime) {
    SceneObject& debris = scene.CreateTemplate(name);
    debris.AddComponent<engine::MeshRenderer>();
    debris.AddComponent<engine::Body>().lifetime = lifetime;
    return debris;
}

Pipe& Segment(engine::Scene& scene, const std::string& name) {
    SceneObject& segment = scene.CreateTemplate(name);
    Pipe& pipe = segment.AddComponent<Pipe>();
    // The renderer sits on a child, not on the object that carries Pipe.
    scene.CreateObject("ChildPipe", &segment).AddComponent<engine::MeshRenderer>();
    return pipe;
}

// One breakable piece at the top of the tube; the rest of the ring is open.
Brick& Ring(engine::Scene& scene) {
    SceneObject& ring = scene.CreateTemplate("Ring");
    Brick& brick = ring.AddComponent<Brick>();
    SceneObject& piece = scene.CreateObject("Piece", &ring);
    piece.SetTag("Brick");
    // Centred at 1.6 and 0.4 high, the piece spans y from 1.4 to 1.8, across the tube from where
    // the ball starts.
    piece.GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    auto& box = piece.AddComponent<engine::BoxCollider>();
    box.size = {1.0f, 0.4f, 0.4f};
    brick.materials = Materials("brick", kColours);
    brick.renderers = {&piece.AddComponent<engine::MeshRenderer>()};
    return brick;
}

Ruby& Gem(engine::Scene& scene, SceneObject& fragment) {
    SceneObject& gem = scene.CreateTemplate("Ruby");
    gem.SetTag("Ruby");
    auto& collider = gem.AddComponent<engine::SphereCollider>();
    collider.isTrigger = true;
    collider.radius = 0.3f;
    Ruby& ruby = gem.AddComponent<Ruby>();
    // The ball bursts into this same template, so a count of live fragments covers both; two
    // collected rubies are expected to leave 30.
    ruby.explodeTemplate = &fragment;
    return ruby;
}

Player& BuildBall(engine::Scene& scene, SceneObject& fragment, SceneObject& smoke) {
    SceneObject& ball = scene.CreateObject("Ball");
    ball.GetTransform().SetLocalPosition({0.0f, RunTest::kBallY, 0.0f});
    auto& collider = ball.AddComponent<engine::SphereCollider>();
    // As a trigger, the sphere reports contacts to Player::OnTriggerEnter instead of being pushed
    // by them.
    collider.isTrigger = true;
    collider.radius = 0.3f;
    ball.AddComponent<engine::MeshRenderer>();
    Player& player = ball.AddComponent<Player>();
    player.explodeTemplate = &fragment;
    player.smokeTemplate = &smoke;
    player.materials = Materials("skin", kSkins);
    return player;
}

// The pause dialog as the run sees it: a template with the three animation states and nothing
// else, under the dialog controller.
void BuildDialogs(engine::Scene& scene) {
    auto& controller = scene.CreateObject("Dialogs").AddComponent<DialogController>();
    SceneObject& pause = scene.CreateTemplate("PauseDialog");
    pause.SetActive(false);
    auto states = std::make_shared<engine::AnimatorController>();
    states->states = {{"Idle", 0, nullptr, "", nullptr},
                      {"show", 0.1f, nullptr, "Idle", nullptr},
                      {"hide", 0.1f, nullptr, "", nullptr}};
    // Both transitions leave Idle; show leads back to it, while hide names no state to go on to.
    states->transitions = {{"Idle", "show", "show"}, {"Idle", "hide", "hide"}};
    pause.AddComponent<engine::Animator>().controller = states;
    // The list is indexed by DialogType, so it has to reach as far as Pause; only that slot is
    // filled.
    controller.baseDialogs.resize(static_cast<std::size_t>(DialogType::Pause) + 1);
    controller.baseDialogs[static_cast<std::size_t>(DialogType::Pause)] =
        &pause.AddComponent<Dialog>();
}

void BuildPanels(engine::Scene& scene, GameManager& game) {
    game.homePanel = &Panel(scene, "HomePanel", true);
    game.playPanel = &Panel(scene, "PlayPanel", false);
    // Has to start hidden: CrashNow takes this panel becoming active as the sign of a crash.
    game.gameoverPanel = &Panel(scene, "GameOverPanel", false);
    game.settingsPanel = &Panel(scene, "SettingsPanel", false);
    game.continuePanel = &Panel(scene, "ContinuePanel", false);
    game.shopPanel = &Panel(scene, "ShopPanel", false);
    game.newBest = &Panel(scene, "NewBest", false);
    game.leaderboardBtn = &Panel(scene, "LeaderboardBtn", true);
    game.rateBtn = &Panel(scene, "RateBtn", true);
    game.EvaluationPanel = &Panel(scene, "EvaluationPanel", true);
    game.EvaluationBtn = &scene.CreateObject("EvaluationBtn").AddComponent<engine::Button>();
    game.CloseBtn = &scene.CreateObject("CloseBtn").AddComponent<engine::Button>();

    game.scoreTxt = &Label(scene, "Score", game.playPanel.Get());
    game.rubyTxt = &Label(scene, "Ruby", game.playPanel.Get());
    game.gameOverScoreTxt = &Label(scene, "Score", game.gameoverPanel.Get());
    game.gameOverBestTxt = &Label(scene, "Best", game.gameoverPanel.Get());

    SceneObject& counter = scene.CreateObject("Timer", game.continuePanel.Get());
    counter.AddComponent<engine::Text>();
    TimerText& countdown = counter.AddComponent<TimerText>();
    countdown.countUp = false;
    // Revive tests depend on this start value: 1.2 seconds after the crash they expect the
    // countdown to show 2.
    countdown.timeValue = 3;
    countdown.showMinute = false;
    countdown.mBtnBack = &scene.CreateObject("BtnBack", game.continuePanel.Get());
    countdown.mBtnReplay = &scene.CreateObject("BtnReplay", game.continuePanel.Get());
    // Both fields get the same component, so whichever one the game goes through, it acts on one
    // countdown.
    game.continueTimer = &countdown;
    game.tt = &countdown;
}

void BuildRunScene(engine::Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    BuildSound(scene);
    // Fragments last 1 second, so the burst test, which waits 1.2 seconds, finds none left. A
    // longer lifetime would fail it.
    SceneObject& fragment = Debris(scene, "Fragment", 1.0f);
    SceneObject& smoke = Debris(scene, "Smoke", 0.3f);

    GameManager& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    BuildPanels(scene, game);
    BuildDialogs(scene);
    game.pipe1 = &Segment(scene, "Pipe1");
    game.pipe2 = &Segment(scene, "Pipe2");
    game.PipeMaterials = Materials("background", kBackgrounds);
    // One colour per background material, at the same index.
    for (int i = 0; i < kBackgrounds; ++i) game.PipeColors.emplace_back(0.1f * i, 0, 0, 1);
    game.brickTemplates = {&Ring(scene)};
    game.rubyTemplate = &Gem(scene, fragment);
    game.pipeRegion = &scene.CreateObject("PipeRegion");
    game.brickRegion = &scene.CreateObject("BrickRegion");
    game.player = &BuildBall(scene, fragment, smoke);
}

}  // namespace

void RunTest::SetUp() {
    engine::Engine::Reset();
    engine::Log::SetQuiet(true);
    // The sink captures this, so it must be removed before the fixture is destroyed. Every level
    // other than Error goes into infos.
    sink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
        (level == engine::Log::Level::Error ? errors : infos).emplace_back(text);
    });
    engine::Engine::FixedStepDone().Add([this] { ++fixedSteps_; });
    // Preferences are configured before the test body runs; testBuild is applied later, by
    // LoadScene.
    ConfigurePlayerPrefs(GameConfig::Use(Configuration(false)).playerPrefs);
}

void RunTest::TearDown() {
    // Resetting while the sink is still attached means that lines logged during the reset are
    // collected too.
    engine::Engine::Reset();
    engine::Log::RemoveSink(sink_);
    engine::Log::SetQuiet(false);
}

void RunTest::LoadScene() {
    // Applied again because a test may set testBuild in its body, after SetUp has already
    // configured false.
    GameConfig::Use(Configuration(testBuild));
    engine::SceneManager::Register(kGameScene, "Main", BuildRunScene);
    engine::SceneManager::LoadNow(kGameScene);
    run.Frame();
}

// Runs whole frames until count more fixed steps are done, since a frame may run none. Steps(1)
// allows up to 4 frames and Steps(71) up to 144; running out records a failure but lets the test
// go on.
void RunTest::Steps(int count) {
    const int target = fixedSteps_ + count;
    // A frame of 1/60 s runs 5/6 of a step on average: twice the count (and two) is ample.
    EXPECT_TRUE(
        FramesUntil([&] { return fixedSteps_ >= target; }, [&] { run.Frame(); }, 2 * count + 2))
        << count << " fixed steps";
}

// With zero frames the run has started but not moved, so a test can still place bricks ahead of
// the ball.
void RunTest::StartRun(int frames) {
    Game().StartGame();
    run.Frames(frames);
}

// The piece carries the "Brick" tag but no Brick component, and it stays where the ball was at the
// call. The caller destroys it.
SceneObject& RunTest::PutBrickOnBall() {
    SceneObject& piece = SceneObject::Create("CrashPiece");
    piece.SetTag("Brick");
    piece.AddComponent<engine::BoxCollider>().size = Vec3(0.5f);
    piece.GetTransform().SetPosition(Ball().GetTransform().Position());
    return piece;
}

// Gives the crash up to one second and returns false if none came, as for a ball that is still
// super. The piece is destroyed either way, so it can't hit a ball revived later.
bool RunTest::CrashNow() {
    SceneObject& piece = PutBrickOnBall();
    const bool crashed = run.RunUntil([this] { return Game().gameoverPanel->ActiveSelf(); }, 1.0);
    SceneObject::Destroy(&piece);
    return crashed;
}

// Bricks and rubies share this parent, so the two lists below pick theirs out by component.
std::vector<SceneObject*> RunTest::Spawned() const {
    return Game().brickRegion->Children();
}

std::vector<Brick*> RunTest::LiveBricks() const {
    std::vector<Brick*> bricks;
    for (SceneObject* child : Spawned()) {
        if (auto* brick = child->GetComponent<Brick>()) bricks.push_back(brick);
    }
    return bricks;
}

std::vector<Ruby*> RunTest::LiveRubies() const {
    std::vector<Ruby*> rubies;
    for (SceneObject* child : Spawned()) {
        if (auto* ruby = child->GetComponent<Ruby>()) rubies.push_back(ruby);
    }
    return rubies;
}

// The z is local to brickRegion, so it equals the world z only while the region sits at the
// origin.
Brick& RunTest::PlaceBrick(float z) {
    Brick& brick = SceneObject::Instantiate(*Game().brickTemplates.at(0), Game().brickRegion.Get());
    brick.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    return brick;
}

bool RunTest::Logged(const std::string& line) const {
    return CountLogged(line) > 0;
}

// Counts exact matches of the whole line, not substrings, and leaves out errors, which the sink
// keeps apart.
int RunTest::CountLogged(const std::string& line) const {
    return static_cast<int>(std::ranges::count(infos, line));
}
