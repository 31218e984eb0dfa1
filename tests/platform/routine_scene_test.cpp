/*
 * Checks when routines wake, what stops them, and how scene loads fit into the frame. Small
 * components on scene objects record what happened to them, and the tests advance simulated time
 * through the fixture and compare counts and times. Routines are tied to their host object and
 * wait in game time. Scene loads are requested during a frame but carried out at its end, so
 * references to old objects are checked only after the frame has run.
 */
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "tests/platform/engine_fixture.h"

namespace {

// Counts how often its routine has woken up.
class Ticker : public engine::ComponentOf<Ticker> {
  public:
    int wakes = 0;
    double lastWake = -1;

    // Counts before it waits, so the start itself is the first wake and n full seconds give n + 1.
    engine::Routine EverySecond() {
        for (;;) {
            ++wakes;
            lastWake = engine::Time::GameTime();
            co_await engine::WaitSeconds{1.0};
        }
    }
    // The wait comes first so that the exception is thrown when a later frame resumes the routine,
    // not inside StartRoutine.
    engine::Routine Failing() {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine broke");
    }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RunsAtOnceThenOncePerWaitInGameTime) {
    Load(0, [](engine::Scene& scene) { scene.CreateObject("t").AddComponent<Ticker>(); });
    auto* ticker = engine::SceneObject::Find("t")->GetComponent<Ticker>();
    ticker->StartRoutine(ticker->EverySecond());
    EXPECT_EQ(ticker->wakes, 1) << "runs up to its first wait right away";
    run.RunFor(3.05);
    // Wakes at 0, 1, 2 and 3 seconds. The extra 0.05 s lets the last one happen even if it falls a
    // frame late, which is also why its time is compared with one frame of tolerance.
    EXPECT_EQ(ticker->wakes, 4);
    EXPECT_NEAR(ticker->lastWake, 3.0, 1.0 / 60 + 1e-6);
}

TEST_F(RoutineTest, StopsWithItsHostAndStaysStoppedWhenTheHostComesBack) {
    Load(0, [](engine::Scene& scene) { scene.CreateObject("t").AddComponent<Ticker>(); });
    auto* object = engine::SceneObject::Find("t");
    auto* ticker = object->GetComponent<Ticker>();
    ticker->StartRoutine(ticker->EverySecond());
    object->SetActive(false);
    // Activating the host again does not revive the routine. Had it gone on, 2.5 s would have
    // brought the count to 3.
    object->SetActive(true);
    run.RunFor(2.5);
    EXPECT_EQ(ticker->wakes, 1);

    // A stopped routine does not block a new one. This one is waiting when its host is destroyed,
    // and from then on the ticker pointer must not be read.
    ticker->StartRoutine(ticker->EverySecond());
    engine::SceneObject::Destroy(object);
    run.RunFor(2.5);  // must not touch the freed host
    EXPECT_TRUE(errors.empty());
}

TEST_F(RoutineTest, GameTimeStandsStillWhilePausedButRealTimeDoesNot) {
    Load(0, [](engine::Scene& scene) { scene.CreateObject("t").AddComponent<Ticker>(); });
    auto* ticker = engine::SceneObject::Find("t")->GetComponent<Ticker>();
    ticker->StartRoutine(ticker->EverySecond());
    engine::Application::SetPaused(true);
    // Three waits' worth of real time passes, but the routine's one-second wait makes no progress.
    // After the pause it still needs its full second, so 1.05 s gives exactly one more wake.
    run.RunFor(3);
    EXPECT_EQ(ticker->wakes, 1);
    EXPECT_NEAR(engine::Time::RealTime(), 3.0, 1e-6);
    engine::Application::SetPaused(false);
    run.RunFor(1.05);
    EXPECT_EQ(ticker->wakes, 2);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndTheFrameGoesOn) {
    Load(0, [](engine::Scene& scene) { scene.CreateObject("t").AddComponent<Ticker>(); });
    auto* ticker = engine::SceneObject::Find("t")->GetComponent<Ticker>();
    ticker->StartRoutine(ticker->Failing());
    run.Frames(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine broke"), std::string::npos);
}

// Loads another scene from its frame hook and records what ran after the call.
class SceneSwitcher : public engine::ComponentOf<SceneSwitcher> {
  public:
    // Static, because the component is destroyed together with its scene and the test reads the
    // flag afterwards.
    static inline bool sawOldSceneAfterLoad = false;
    void OnFrame() override {
        engine::SceneManager::Load(1);
        sawOldSceneAfterLoad = engine::SceneManager::Active()->BuildIndex() == 0;
    }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, ALoadTakesEffectAtTheEndOfTheFrameAndKeepsSurvivors) {
    // The target has to be registered before the frame runs, since the switcher asks for it by
    // index.
    engine::SceneManager::Register(1, "Main",
                                   [](engine::Scene& scene) { scene.CreateObject("fresh"); });
    Load(
        0,
        [](engine::Scene& scene) {
            scene.CreateObject("switch").AddComponent<SceneSwitcher>();
            scene.CreateObject("keeper");
            scene.CreateObject("gone");
        },
        "Boot");
    engine::SceneObject::KeepAcrossScenes(engine::SceneObject::Find("keeper"));
    std::vector<std::string> loaded;
    engine::SceneManager::SceneLoaded().Add([&](engine::Scene& s) { loaded.push_back(s.Name()); });
    // The switcher is freed during the frame, so a raw pointer could not tell whether it is gone.
    engine::Ref<SceneSwitcher> switcher(
        engine::SceneObject::Find("switch")->GetComponent<SceneSwitcher>());

    run.Frame();
    EXPECT_TRUE(SceneSwitcher::sawOldSceneAfterLoad) << "the caller's remaining steps still run";
    EXPECT_FALSE(switcher) << "the old scene is gone after the frame";
    EXPECT_EQ(engine::SceneManager::Active()->Name(), "Main");
    EXPECT_NE(engine::SceneObject::Find("keeper"), nullptr);
    EXPECT_NE(engine::SceneObject::Find("fresh"), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("gone"), nullptr);
    // The event comes once, for the new scene. Its objects exist by now, but their first frame is
    // still to come.
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
    EXPECT_FALSE(engine::Engine::SceneReady()) << "nothing of the new scene has started";
    run.Frame();
    EXPECT_TRUE(engine::Engine::SceneReady());

    // Loading by name works as well, even for the scene that is already active. The keeper was
    // marked only once, before the first load.
    engine::SceneManager::Load("Main");
    run.Frame();
    EXPECT_NE(engine::SceneObject::Find("keeper"), nullptr) << "survives every later load";
}

TEST_F(SceneTest, UnknownScenesAreReportedAndIgnored) {
    Load(0, [](engine::Scene& scene) { scene.CreateObject("stay"); });
    // An unknown index and an unknown name each log one error, and the active scene keeps its
    // objects.
    engine::SceneManager::Load(5);
    engine::SceneManager::Load("Nowhere");
    run.Frame();
    EXPECT_NE(engine::SceneObject::Find("stay"), nullptr);
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
