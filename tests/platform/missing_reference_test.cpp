/*
 * Checks that using an empty reference throws MissingReference, and that the engine catches it
 * around the hook, logs it and carries on. Reader uses a field, the main camera or Controller's
 * static instance in its frame hook, and the tests match the captured error lines. The last test
 * looks at the static instance directly, outside any hook, where the exception reaches the caller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/active_instance.h"
#include "platform/camera.h"
#include "platform/process_state.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "tests/platform/engine_fixture.h"

namespace {

// A controller the rest of the game reaches through its class, the way the game's are.
class Controller : public engine::ComponentOf<Controller> {
  public:
    // Belongs to the class, not to a scene, so it has to become empty by itself when the component
    // is destroyed or the process state is reset.
    static inline engine::ActiveInstance<Controller> instance;
    int calls = 0;
    void OnCreate() override { instance = this; }
};

// Each frame uses one reference the scene may have left unwired, then counts the frame.
class Reader : public engine::ComponentOf<Reader> {
  public:
    enum class Use { Field, MainCamera, Instance };
    Use use = Use::Field;
    engine::Ref<engine::Text> label;
    int frames = 0;

    void OnFrame() override {
        // Counted before the use, which may throw, so a frame that fails is counted as well.
        ++frames;
        switch (use) {
            case Use::Field:
                label->SetText("seen");
                break;
            case Use::MainCamera:
                engine::Camera::Main()->fieldOfView = 50.0f;
                break;
            case Use::Instance:
                ++Controller::instance->calls;
                break;
        }
    }
};

class MissingReferenceTest : public EngineTest {
  protected:
    // Counts the lines that contain the text rather than its occurrences, so one line counts once
    // at most.
    int ErrorsNaming(const std::string& part) const {
        return static_cast<int>(std::count_if(errors.begin(), errors.end(), [&](auto& line) {
            return line.find(part) != std::string::npos;
        }));
    }
};

// An unwired field, no main camera, no controller: each use ends in the guard with the hook's
// name and the missing type, and the next frame runs as usual.
TEST_F(MissingReferenceTest, AnEmptyReferenceIsReportedByTheHookAndTheFrameGoesOn) {
    struct Case {
        Reader::Use use;
        std::string missing;
    };
    for (const Case& c :
         {Case{Reader::Use::Field, "engine::Text"}, Case{Reader::Use::MainCamera, "engine::Camera"},
          Case{Reader::Use::Instance, "Controller"}}) {
        SCOPED_TRACE(c.missing);
        // The three cases share one fixture, so the world and the errors of the case before are
        // cleared here.
        engine::Engine::Reset();
        errors.clear();
        Load(0, [&](engine::Scene& scene) {
            // The label is left unset and the scene has neither a camera nor a controller, so
            // whichever use is chosen finds nothing.
            scene.CreateObject("Reader").AddComponent<Reader>().use = c.use;
        });
        auto* reader = engine::SceneObject::Find("Reader")->GetComponent<Reader>();
        run.Frame();
        // Has to stop the test on failure, because errors[0] is read below.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(ErrorsNaming("Reader.OnFrame: engine::MissingReference: no "), 1) << errors[0];
        EXPECT_EQ(ErrorsNaming(c.missing + " (the reference is empty or its target was destroyed)"),
                  1)
            << errors[0];
        run.Frame();
        // Two frames and two errors: the failed hook was neither switched off nor called twice in
        // a frame.
        EXPECT_EQ(reader->frames, 2);
        EXPECT_EQ(ErrorsNaming("Reader.OnFrame"), 2) << "once per failing call";
    }
}

TEST_F(MissingReferenceTest, AReferenceToADestroyedTargetThrowsRatherThanCrashes) {
    Load(0, [](engine::Scene& scene) {
        auto& label = scene.CreateObject("Label").AddComponent<engine::Text>();
        scene.CreateObject("Reader").AddComponent<Reader>().label = label;
    });
    // A frame with the label in place comes first, which shows that the later error stems from the
    // destruction and not from the wiring.
    run.Frame();
    EXPECT_TRUE(errors.empty());
    engine::SceneObject::Destroy(engine::SceneObject::Find("Label"));
    run.Frame();
    EXPECT_EQ(ErrorsNaming("Reader.OnFrame: engine::MissingReference: no engine::Text"), 1);
}

TEST_F(MissingReferenceTest, TheActiveInstanceFollowsItsComponentAndTheProcessReset) {
    Load(0,
         [](engine::Scene& scene) { scene.CreateObject("Controller").AddComponent<Controller>(); });
    ASSERT_TRUE(Controller::instance);
    EXPECT_EQ(Controller::instance->Object().Name(), "Controller");

    engine::SceneObject::Destroy(engine::SceneObject::Find("Controller"));
    EXPECT_FALSE(Controller::instance) << "empty from the moment it is destroyed";
    // The access through the empty instance throws before there is anything to increment.
    EXPECT_THROW(++Controller::instance->calls, engine::MissingReference);

    // The object destroyed above left the instance empty, so a fresh controller has to fill it
    // before the reset can be tested.
    Load(0,
         [](engine::Scene& scene) { scene.CreateObject("Controller").AddComponent<Controller>(); });
    ASSERT_TRUE(Controller::instance);
    // The test does not destroy the controller this time, so it is the reset that must empty the
    // instance.
    engine::ProcessState::ResetAll();
    EXPECT_FALSE(Controller::instance);
}

}  // namespace
