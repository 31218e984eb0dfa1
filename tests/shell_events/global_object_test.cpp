/*
 * Checks the lifetime of global singletons and of the objects their manager retains. Instance()
 * builds on first read and hands the object to the manager; an object's own Release() makes the
 * next read build a new one, while the manager's Release() drops everything it holds. The last
 * test needs a running engine with a scene, because retained scene objects have to outlive scene
 * loads.
 */
#include "shell/global_object.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/scene.h"
#include "shell/client_event_manager.h"

namespace {

// Compares addresses, so it also counts an object that has been released but is still held.
std::size_t TimesRetained(const IGlobalObject* object) {
    const auto& retained = GlobalObjectManager::GlobalObjects();
    return static_cast<std::size_t>(
        std::ranges::count_if(retained, [object](const auto& go) { return go.get() == object; }));
}

// A singleton that reads Instance() from its own Init().
class SelfReading : public GlobalObject<SelfReading> {
  public:
    // Instance() must already return this object while Init() runs; otherwise the read would not
    // see the object being built.
    void Init() override { seenInInit = Instance(); }
    SelfReading* seenInInit = nullptr;
};

class ListenerStub : public IClientEventListener {
  public:
    void OnClientEventHandler(ClientEventType, const std::vector<std::any>&) override {}
};

TEST(GlobalObjectTest, InstanceIsBuiltOnceAndRetainedOnce) {
    // The singleton is process-wide and may already have been built, so the test releases it to
    // begin with a new one.
    GlobalObject<ClientEventManager>::Instance()->Release();
    ClientEventManager* first = GlobalObject<ClientEventManager>::Instance();
    EXPECT_EQ(GlobalObject<ClientEventManager>::Instance(), first);
    EXPECT_EQ(TimesRetained(first), 1u);
}

TEST(GlobalObjectTest, ReleaseGivesAFreshEmptyBusOnTheNextRead) {
    ClientEventManager* old = GlobalObject<ClientEventManager>::Instance();
    ListenerStub listener;
    old->RegisterClientEventListener(ClientEventType::ReturnGame, &listener);
    old->Release();

    ClientEventManager* fresh = GlobalObject<ClientEventManager>::Instance();
    EXPECT_EQ(fresh->Listeners(ClientEventType::ReturnGame), nullptr);
    EXPECT_EQ(TimesRetained(fresh), 1u);
    // The released bus is still held by the manager, so nothing dangles.
    EXPECT_EQ(TimesRetained(old), 1u);
}

TEST(GlobalObjectTest, InitSeesTheInstanceBeingBuilt) {
    SelfReading* built = SelfReading::Instance();
    EXPECT_EQ(built->seenInInit, built);
}

TEST(GlobalObjectManagerTest, ReleaseLetsGoOfSingletonsAndDestroysRetainedObjects) {
    engine::Engine::Reset();
    engine::headless::Runner run;
    engine::SceneManager::Register(0, "Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadNow(0);

    engine::SceneObject& kept = engine::SceneObject::Create("Kept");
    GlobalObjectManager::Retain(kept);
    // Retaining the same object twice keeps two entries, so the release below has to cope with a
    // duplicate.
    GlobalObjectManager::Retain(kept);
    EXPECT_EQ(GlobalObjectManager::SceneObjects().size(), 2u);
    // The reference tests true while the object lives and false once it is destroyed.
    engine::Ref<engine::SceneObject> keptRef(&kept);
    engine::SceneManager::LoadNow(0);
    ASSERT_TRUE(keptRef) << "a retained object survives scene loads";

    ListenerStub listener;
    GlobalObject<ClientEventManager>::Instance()->RegisterClientEventListener(
        ClientEventType::ReturnGame, &listener);
    GlobalObjectManager::Release();
    EXPECT_FALSE(keptRef);
    // Must come before the next Instance() read, which builds and retains a new bus.
    EXPECT_TRUE(GlobalObjectManager::GlobalObjects().empty());
    EXPECT_TRUE(GlobalObjectManager::SceneObjects().empty());
    EXPECT_EQ(GlobalObject<ClientEventManager>::Instance()->Listeners(ClientEventType::ReturnGame),
              nullptr);
    engine::Engine::Reset();
}

}  // namespace
