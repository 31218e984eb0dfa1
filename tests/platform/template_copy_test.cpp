/*
 * Instantiates a small template and checks where the references held by one of its components end
 * up: those to parts inside the template must move to the matching parts of the copy, while those
 * to objects outside must stay. SetUp builds a template with children A and B, a separate object,
 * and a Shapes component that refers to all three through several kinds of field. The tests
 * instantiate through that component and name the targets with Where, which needs copyRoot set
 * first.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene_object.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class Marker : public engine::ComponentOf<Marker> {};

struct Pair {
    Ref<SceneObject> object;
    Ref<engine::Transform> transform;
};

// Holds references in every shape a component's fields take. Its copy also grows a vector with
// push_back while the template is being copied, which moves the references it already holds.
class Shapes : public engine::ComponentOf<Shapes> {
  public:
    std::vector<Ref<SceneObject>> list;
    std::array<Ref<SceneObject>, 2> fixed;
    std::optional<Ref<SceneObject>> maybe;
    Pair pair;
    std::map<std::string, Ref<Marker>> byName;
    std::function<SceneObject*()> callback;
    std::vector<Ref<SceneObject>> grown;

    Shapes() = default;
    Shapes(const Shapes& other)
        : ComponentOf(other),
          list(other.list),
          fixed(other.fixed),
          maybe(other.maybe),
          pair(other.pair),
          byName(other.byName),
          callback(other.callback) {
        // The 40 entries cycle through the list, so with A, B and Outside in it, index 0 is A, 1
        // is B and 38 is Outside (38 % 3 = 2). The list must not be empty, or the modulo would
        // divide by zero. The initialisers leave grown out, so a copy builds it afresh from the
        // list.
        for (int i = 0; i < 40; ++i) grown.push_back(other.list[i % other.list.size()]);
        std::optional<Ref<SceneObject>> passing = other.fixed[0];  // made and dropped mid-copy
        // Entry 39 was pushed as A (39 % 3 = 0) and now becomes fixed[0], which SetUp made B, so
        // the later check can tell the assignment from the push.
        grown.back() = *passing;
    }
};

class TemplateCopyTest : public EngineTest {
  protected:
    void SetUp() override {
        Load(0, [this](engine::Scene& scene) {
            outside = &scene.CreateObject("Outside");
            SceneObject& crate = scene.CreateTemplate("Crate");
            SceneObject& a = scene.CreateObject("A", &crate);
            SceneObject& b = scene.CreateObject("B", &crate);
            Marker& marker = b.AddComponent<Marker>();
            Shapes& shapes = crate.AddComponent<Shapes>();
            shapes.list = {a, b, *outside};
            shapes.fixed = {Ref<SceneObject>(b), Ref<SceneObject>(a)};
            shapes.maybe = Ref<SceneObject>(a);
            shapes.pair = {b, a.GetTransform()};
            shapes.byName = {{"marker", marker}};
            // This reference is hidden inside a function object instead of being a plain field.
            // Copying the function copies the capture, and that copy must be redirected as well.
            shapes.callback = [held = Ref<SceneObject>(b)] { return held.Get(); };
            original = &shapes;
        });
    }

    // "A" or "B" of the copy, "A"/"B" of the template, or "Outside".
    std::string Where(const SceneObject* target) const {
        if (!target) return "nothing";
        if (target == outside) return "Outside";
        // The template and its copy have children of the same names, so only the parent tells them
        // apart.
        const SceneObject* parent = target->Parent();
        if (parent == copyRoot) return target->Name() + " of the copy";
        if (parent == &original->Object()) return target->Name() + " of the template";
        return target->Name() + " elsewhere";
    }

    SceneObject* outside = nullptr;
    Shapes* original = nullptr;
    const SceneObject* copyRoot = nullptr;
};

TEST_F(TemplateCopyTest, EveryShapeOfReferencePointsAtTheCopysCounterparts) {
    Shapes& copy = SceneObject::Instantiate(*original);
    copyRoot = &copy.Object();
    struct Case {
        std::string shape;
        const SceneObject* target;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"vector, first", copy.list[0].Get(), "A of the copy"},
        {"vector, second", copy.list[1].Get(), "B of the copy"},
        {"vector, outside the template", copy.list[2].Get(), "Outside"},
        {"array", copy.fixed[0].Get(), "B of the copy"},
        {"array, second", copy.fixed[1].Get(), "A of the copy"},
        {"optional", copy.maybe->Get(), "A of the copy"},
        {"struct, object", copy.pair.object.Get(), "B of the copy"},
        {"struct, transform", &copy.pair.transform->Object(), "A of the copy"},
        {"map of components", &copy.byName.at("marker")->Object(), "B of the copy"},
        {"callback capture", copy.callback(), "B of the copy"},
        {"pushed during the copy, first", copy.grown[0].Get(), "A of the copy"},
        {"pushed during the copy, outside", copy.grown[38].Get(), "Outside"},
        {"assigned during the copy", copy.grown[39].Get(), "B of the copy"},
    };
    for (const Case& c : cases) EXPECT_EQ(Where(c.target), c.expected) << c.shape;

    for (const auto& ref : original->grown) EXPECT_NE(Where(ref.Get()), "A of the copy");
    EXPECT_EQ(Where(original->list[0].Get()), "A of the template") << "the template is untouched";
}

TEST_F(TemplateCopyTest, CopiesOfCopiesAndDestroyedCopiesKeepTheirOwnReferences) {
    Shapes& first = SceneObject::Instantiate(*original);
    // The source is itself a copy, so its references name the first copy's parts rather than the
    // template's and have to be mapped once more.
    Shapes& second = SceneObject::Instantiate(first);
    copyRoot = &second.Object();
    EXPECT_EQ(Where(second.list[0].Get()), "A of the copy");
    EXPECT_EQ(Where(second.grown[1].Get()), "B of the copy");

    Ref<SceneObject> firstsA = first.list[0];
    SceneObject::Destroy(&first.Object());
    // The checks come after a whole frame, so nothing here relies on Destroy taking effect at
    // once.
    run.Frame();
    EXPECT_FALSE(firstsA) << "the first copy's parts are gone";
    EXPECT_EQ(Where(second.pair.object.Get()), "B of the copy");
    EXPECT_EQ(Where(second.callback()), "B of the copy");
}

}  // namespace
