/*
 * Checks which listeners an Event calls when the list changes: when an owner is destroyed, when
 * handlers add or remove others during a raise, when the event itself is destroyed, and when it is
 * copied. Handlers write to a local list or counter, which the tests compare after each raise.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene_object.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::SceneObject;

class Listener : public engine::ComponentOf<Listener> {};

class EventTest : public EngineTest {
  protected:
    void SetUp() override {
        Load(0, [](engine::Scene& scene) { scene.CreateObject("Owner").AddComponent<Listener>(); });
    }
    Listener& Owner() { return *SceneObject::Find("Owner")->GetComponent<Listener>(); }
};

TEST_F(EventTest, AListenerWithAnOwnerIsDroppedWhenTheOwnerIsDestroyed) {
    engine::Event<int> event;
    std::vector<std::string> heard;
    // Serves as a witness: the handler's copy raises the use count, so a count of 1 at the end
    // proves the handler itself was freed.
    auto held = std::make_shared<int>(7);
    event.Add(
        Owner(), [&heard, held](int n) { heard.push_back("owned " + std::to_string(n)); }, "owned");
    event.Add([&heard](int n) { heard.push_back("free " + std::to_string(n)); }, "free");
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"owned 1", "free 1"}));

    SceneObject::Destroy(&Owner().Object());
    EXPECT_EQ(event.Labels(), std::vector<std::string>{"free"}) << "gone from the moment";
    event.Raise(2);
    EXPECT_EQ(heard.back(), "free 2");
    // "owned 1", "free 1" and "free 2": the second raise added one line, not two.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(held.use_count(), 1) << "what the dropped handler held is let go";
}

TEST_F(EventTest, ARaiseCallsTheListenersItStartedWithThatAreStillThere) {
    engine::Event<> event;
    std::vector<std::string> heard;
    // Declared before the first handler, which captures it by reference and reads the handle only
    // when raised, after it has been filled in below.
    engine::Event<>::Handle second = 0;
    event.Add([&] {
        heard.push_back("first");
        event.Remove(second);
        event.Add([&] { heard.push_back("added"); });
    });
    second = event.Add([&] { heard.push_back("second"); });
    event.Add([&] { heard.push_back("third"); });
    event.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    heard.clear();
    event.Raise();
    // The first handler adds another listener in this raise too, but that one waits for the next,
    // so "added" appears once. Removing the second listener again does nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "added"}));
}

TEST_F(EventTest, AListenerMayDestroyTheEventItIsCalledFrom) {
    auto event = std::make_unique<engine::Event<>>();
    int calls = 0;
    event->Add([&] {
        ++calls;
        // Frees the event while its first handler is running. The raise must keep the handlers
        // alive on its own, since the second is still expected to be called.
        event.reset();
    });
    event->Add([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls, 2);
}

TEST_F(EventTest, ACopyHasListenersOfItsOwn) {
    engine::Event<> original;
    int calls = 0;
    auto handle = original.Add([&] { ++calls; });
    engine::Event<> copy = original;
    // A handle from the original also names the copied listener, but removing it here leaves the
    // original's in place: one call plus none makes 1.
    copy.Remove(handle);
    original.Raise();
    copy.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
