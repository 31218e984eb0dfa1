/*
 * Checks the order and number of lifecycle hooks as objects are loaded, switched on and off,
 * destroyed and spawned from templates. Recorder writes each hook as "name:hook" into one shared
 * list, so the order across objects can be compared directly. Tests that care only about later
 * hooks clear the list after loading. Hooks that depend on frames are brought out by stepping the
 * runner.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene_object.h"
#include "tests/platform/engine_fixture.h"

namespace {

// Shared by all recorders and outlives each test, so the fixture has to empty it.
std::vector<std::string> hooks;

// Notes every hook it hears, with its object's name.
class Recorder : public engine::ComponentOf<Recorder> {
  public:
    int fixedSteps = 0;
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Counted rather than noted, because the number of steps depends on the time run and would
    // bury the order of the other hooks.
    void OnFixedStep() override { ++fixedSteps; }

  private:
    void Note(const char* hook) { hooks.push_back(Object().Name() + ":" + hook); }
};

class LifecycleTest : public EngineTest {
  protected:
    // Runs after the base constructor has reset the engine, so hooks called by that reset cannot
    // leak into the test.
    LifecycleTest() { hooks.clear(); }
};

TEST_F(LifecycleTest, SceneObjectsAreAllCreatedBeforeAnyStarts) {
    Load(0, [](engine::Scene& scene) {
        scene.CreateObject("a").AddComponent<Recorder>();
        auto& b = scene.CreateObject("b");
        b.AddComponent<Recorder>();
        // Switched off while the scene is still being built, so b gets its create hook but neither
        // enable nor start.
        b.SetActive(false);
        scene.CreateObject("c").AddComponent<Recorder>();
    });
    // Create and enable alternate object by object. What holds for the whole scene is that no
    // start comes before the last create.
    EXPECT_EQ(hooks, (std::vector<std::string>{"a:create", "a:enable", "b:create", "c:create",
                                               "c:enable"}));
    run.Frame();
    EXPECT_EQ(hooks.back(), "c:start");
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "b:start"), 0) << "inactive: no start";
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstStepAndOnlyWhileActive) {
    Load(0, [](engine::Scene& scene) { scene.CreateObject("a").AddComponent<Recorder>(); });
    auto* a = engine::SceneObject::Find("a");
    // Loading has already enabled the object but not started it. Switching it off before the first
    // frame holds the start back.
    a->SetActive(false);
    run.Frames(10);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a:start"), 0);
    EXPECT_EQ(a->GetComponent<Recorder>()->fixedSteps, 0);

    a->SetActive(true);
    run.Frames(10);
    // Off and on again without a frame between: both hooks are called at once, but start is not
    // repeated.
    a->SetActive(false);
    a->SetActive(true);
    run.Frames(10);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a:start"), 1);
    // Once on loading and once for each of the two SetActive(true) calls. The two disables come
    // from the two SetActive(false) calls.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a:enable"), 3);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a:disable"), 2);
    EXPECT_GT(a->GetComponent<Recorder>()->fixedSteps, 0);
}

TEST_F(LifecycleTest, ActivityFollowsTheHierarchy) {
    Load(0, [](engine::Scene& scene) {
        auto& parent = scene.CreateObject("parent");
        auto& child = scene.CreateObject("child", &parent);
        child.AddComponent<Recorder>();
        auto& off = scene.CreateObject("off", &parent);
        off.AddComponent<Recorder>();
        // Inactive in its own right, so switching the parent changes nothing for it and calls no
        // hook. Only the child's hooks appear below.
        off.SetActive(false);
    });
    hooks.clear();
    auto* parent = engine::SceneObject::Find("parent");
    parent->SetActive(false);
    EXPECT_EQ(hooks, std::vector<std::string>{"child:disable"});
    EXPECT_EQ(engine::SceneObject::Find("child"), nullptr) << "Find sees only active objects";
    EXPECT_NE(parent->GetTransform().Find("child"), nullptr) << "paths see inactive ones too";
    parent->SetActive(true);
    EXPECT_EQ(hooks, (std::vector<std::string>{"child:disable", "child:enable"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredButTheObjectStopsAtOnce) {
    Load(0, [](engine::Scene& scene) { scene.CreateObject("a").AddComponent<Recorder>(); });
    run.Frame();
    auto* a = engine::SceneObject::Find("a");
    engine::Ref<engine::SceneObject> ref(a);
    engine::Ref<Recorder> component(a->GetComponent<Recorder>());
    engine::SceneObject::Destroy(a);
    // References read as empty right after Destroy, although the object's memory stays until the
    // end of the frame. The raw pointer can therefore be passed once more below, but not after the
    // next frame.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(engine::SceneObject::Find("a"), nullptr);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a:destroy"), 0) << "not before frame end";
    engine::SceneObject::Destroy(a);  // a second destroy in the same frame is harmless
    run.Frame();
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a:disable"), 1);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "a:destroy"), 1);
    // The scene held only this object, so nothing may be left once the frame has ended.
    EXPECT_EQ(engine::Engine::LiveObjectCount(), 0);
}

// A template part that points at a sibling inside the template and at something outside it.
class Linked : public engine::ComponentOf<Linked> {
  public:
    engine::Ref<engine::SceneObject> inside;
    engine::Ref<engine::SceneObject> outside;
    std::vector<engine::Ref<Recorder>> parts;
    int value = 0;
};

TEST_F(LifecycleTest, InstantiateCopiesTheWholeTemplateAndRepointsInnerReferences) {
    engine::SceneObject* tmpl = nullptr;
    Load(0, [&](engine::Scene& scene) {
        auto& outsider = scene.CreateObject("outsider");
        tmpl = &scene.CreateTemplate("ring");
        auto& piece = scene.CreateObject("piece", tmpl);
        piece.SetTag("Brick");
        piece.GetTransform().SetLocalPosition({1, 2, 3});
        auto& recorder = piece.AddComponent<Recorder>();
        auto& linked = tmpl->AddComponent<Linked>();
        // One reference inward, one outward and one inward held in a vector: the copy has to treat
        // the first and last alike and leave the middle one alone.
        linked.inside = &piece;
        linked.outside = &outsider;
        linked.parts = {&recorder};
        linked.value = 7;
    });
    EXPECT_TRUE(hooks.empty()) << "a template is never live";

    auto* parent = engine::SceneObject::Find("outsider");
    // Instantiating a component copies its whole object with the children and returns the matching
    // component of the copy.
    Linked& copy = engine::SceneObject::Instantiate(*tmpl->GetComponent<Linked>(), parent);
    // Only the piece carries a Recorder, so the ring's own hooks leave no trace here.
    EXPECT_EQ(hooks, (std::vector<std::string>{"piece:create", "piece:enable"}));
    EXPECT_EQ(copy.value, 7);
    EXPECT_EQ(&copy.Object().GetTransform().Parent()->Object(), parent);
    ASSERT_TRUE(copy.inside);
    EXPECT_EQ(copy.inside->Parent(), &copy.Object()) << "points into the copy, not the template";
    EXPECT_EQ(copy.inside->Tag(), "Brick");
    EXPECT_EQ(copy.inside->GetTransform().LocalPosition(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(copy.outside.Get(), parent) << "references outside the template stay";
    ASSERT_EQ(copy.parts.size(), 1u);
    // The reference in the vector was repointed too: its recorder sits on the copied piece, not on
    // the template's.
    EXPECT_EQ(&copy.parts[0]->Object(), copy.inside.Get());
}

}  // namespace
