/*
 * Checks that looking up a component by type stays right although answers are remembered. Shape is
 * a base class shared by Square and Circle, while Label stands apart. The tests ask, then add a
 * component or copy the object, and ask again, so that a remembered hit or miss that has gone
 * stale would show.
 */
#include <gtest/gtest.h>

#include "platform/scene_object.h"
#include "tests/platform/engine_fixture.h"

namespace {

class Shape : public engine::Component {};
class Square : public engine::ComponentOf<Square, Shape> {};
class Circle : public engine::ComponentOf<Circle, Shape> {};
class Label : public engine::ComponentOf<Label> {};

// Adds a Label to its object as it is created, after the object was asked for one.
class LabelOnCreate : public engine::ComponentOf<LabelOnCreate> {
  public:
    bool labelBefore = true;
    void OnCreate() override {
        labelBefore = GetComponent<Label>() != nullptr;
        Object().AddComponent<Label>();
    }
};

using ComponentLookupTest = EngineTest;

TEST_F(ComponentLookupTest, ABaseTypeFindsTheFirstMatchingComponentEveryTime) {
    Load(0, [](engine::Scene& scene) {
        auto& object = scene.CreateObject("shapes");
        object.AddComponent<Label>();
        // Circle goes in before Square and is therefore the first Shape. The Label ahead of both
        // must be passed over.
        object.AddComponent<Circle>();
        object.AddComponent<Square>();
    });
    auto* object = engine::SceneObject::Find("shapes");
    for (int asked = 0; asked < 2; ++asked) {  // the second answer is the remembered one
        EXPECT_EQ(object->GetComponent<Shape>(), object->GetComponent<Circle>());
        EXPECT_NE(object->GetComponent<Square>(), nullptr);
        // A miss is asked for twice as well, since "not there" can be remembered just like a found
        // component.
        EXPECT_EQ(object->GetComponent<LabelOnCreate>(), nullptr);
    }
}

TEST_F(ComponentLookupTest, AComponentAddedAfterAMissIsFound) {
    Load(0, [](engine::Scene& scene) { scene.CreateObject("late"); });
    auto* object = engine::SceneObject::Find("late");
    // This miss must not outlive the AddComponent below, or the new Square would stay invisible.
    EXPECT_EQ(object->GetComponent<Shape>(), nullptr);
    auto& square = object->AddComponent<Square>();
    EXPECT_EQ(object->GetComponent<Shape>(), &square);

    // The hook misses a Label and then adds one while this outer AddComponent is still running, so
    // the nested add must also make the object forget the miss.
    auto& watcher = object->AddComponent<LabelOnCreate>();
    EXPECT_FALSE(watcher.labelBefore);
    EXPECT_NE(object->GetComponent<Label>(), nullptr) << "added inside a creation hook";
}

TEST_F(ComponentLookupTest, ACopyAnswersWithItsOwnComponents) {
    Load(0, [](engine::Scene& scene) { scene.CreateObject("original").AddComponent<Circle>(); });
    auto* original = engine::SceneObject::Find("original");
    ASSERT_NE(original->GetComponent<Shape>(), nullptr);  // remembered before the copy
    auto& copy = engine::SceneObject::Instantiate(*original);
    ASSERT_NE(copy.GetComponent<Shape>(), nullptr);
    EXPECT_NE(copy.GetComponent<Shape>(), original->GetComponent<Shape>());
    EXPECT_EQ(&copy.GetComponent<Shape>()->Object(), &copy);
}

}  // namespace
