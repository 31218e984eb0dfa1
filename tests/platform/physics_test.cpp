/*
 * Checks contacts and free bodies by building a small scene, moving objects by hand and running
 * frames so that physics steps. Ball and Box give their objects a Toucher, and the tests judge
 * contacts by what the two sides recorded. Objects are looked up by name after Load and changed
 * between runs of frames, because a change can show in the records only once a fixed step has seen
 * it.
 */
#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/scene_object.h"
#include "tests/platform/engine_fixture.h"
#include "tests/support/frames_until.h"

namespace {

// Remembers the tags of the colliders it touched.
class Toucher : public engine::ComponentOf<Toucher> {
  public:
    std::vector<std::string> touched;
    // Keeps repeats, since the tests count entries: a set of tags would hide a contact reported
    // twice.
    void OnTriggerEnter(engine::Collider& other) override {
        touched.push_back(other.Object().Tag());
    }
};

// Its trigger flag alone is enough for contacts with the solid boxes. No position is set, so the
// tests measure distances from the origin.
engine::SceneObject& Ball(engine::Scene& scene) {
    auto& ball = scene.CreateObject("ball");
    ball.SetTag("Player");
    ball.AddComponent<engine::SphereCollider>().isTrigger = true;
    ball.AddComponent<Toucher>();
    return ball;
}

engine::SceneObject& Box(engine::Scene& scene, const char* name, const char* tag, float z) {
    auto& box = scene.CreateObject(name);
    box.SetTag(tag);
    box.GetTransform().SetLocalPosition({0, 0, z});
    box.AddComponent<engine::BoxCollider>();
    box.AddComponent<Toucher>();
    return box;
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, AContactIsDeliveredToBothSidesOncePerContactStart) {
    Load(0, [](engine::Scene& scene) {
        Ball(scene);
        Box(scene, "brick", "Brick", 5);
    });
    auto* ball = engine::SceneObject::Find("ball");
    auto* brick = engine::SceneObject::Find("brick");
    run.Frames(5);
    EXPECT_TRUE(ball->GetComponent<Toucher>()->touched.empty());

    brick->GetTransform().SetLocalPosition({0, 0, 0.8f});  // overlaps: 0.5 + 0.5 > 0.8
    // Thirty frames of unbroken overlap must still leave one entry a side.
    run.Frames(30);
    EXPECT_EQ(ball->GetComponent<Toucher>()->touched, std::vector<std::string>{"Brick"});
    EXPECT_EQ(brick->GetComponent<Toucher>()->touched, std::vector<std::string>{"Player"});

    // 3 is beyond the reach of 1.0. The frames in between let physics see the gap; without them
    // the contact would never seem to end.
    brick->GetTransform().SetLocalPosition({0, 0, 3});
    run.Frames(3);
    brick->GetTransform().SetLocalPosition({0, 0, 0});
    run.Frames(3);
    EXPECT_EQ(ball->GetComponent<Toucher>()->touched.size(), 2u) << "a new contact counts again";
}

TEST_F(PhysicsTest, TwoCollidersTouchedInOneStepBothCount) {
    Load(0, [](engine::Scene& scene) {
        Ball(scene);
        // Both centres lie 0.6 away, within the reach of 1.0, so both contacts start together.
        // Equal tags keep the expected list independent of the order of delivery.
        Box(scene, "ruby1", "Ruby", 0.6f);
        Box(scene, "ruby2", "Ruby", -0.6f);
    });
    run.Frames(3);
    EXPECT_EQ(engine::SceneObject::Find("ball")->GetComponent<Toucher>()->touched,
              (std::vector<std::string>{"Ruby", "Ruby"}));
}

TEST_F(PhysicsTest, SolidPairsWithoutATriggerMakeNoContact) {
    Load(0, [](engine::Scene& scene) {
        // At 0.5 apart the boxes overlap, so only the lack of a trigger keeps the record empty.
        Box(scene, "a", "A", 0);
        Box(scene, "b", "B", 0.5f);
    });
    run.Frames(3);
    EXPECT_TRUE(engine::SceneObject::Find("a")->GetComponent<Toucher>()->touched.empty());
}

TEST_F(PhysicsTest, RotatedBoxesAreTestedAsTheyStand) {
    Load(0, [](engine::Scene& scene) {
        Ball(scene).GetComponent<engine::SphereCollider>()->radius = 0.1f;
        auto& bar = Box(scene, "bar", "Brick", 0);
        bar.GetComponent<engine::BoxCollider>()->size = {4, 0.2f, 0.2f};
        // Along x the bar spans -0.5 to 3.5 and covers the ball; turned about z it spans only 1.4
        // to 1.6, out of reach of the radius 0.1.
        bar.GetTransform().SetLocalPosition({1.5f, 0, 0});
    });
    auto* bar = engine::SceneObject::Find("bar");
    // The long bar reaches the ball only while it lies along x.
    bar->GetTransform().SetLocalEulerAngles({0, 0, 90});
    run.Frames(3);
    EXPECT_TRUE(bar->GetComponent<Toucher>()->touched.empty());
    bar->GetTransform().SetLocalEulerAngles({0, 0, 0});
    run.Frames(3);
    EXPECT_EQ(bar->GetComponent<Toucher>()->touched.size(), 1u);
}

// A thin slab moved towards a small ball by a fixed distance every fixed step, as the track moves
// its rings: at any speed and from any starting phase of the step, a slab on the ball's path
// touches it exactly once and a slab beside the path never does.
TEST_F(PhysicsTest, FastMoversNeverPassThroughAndTouchOncePerPassage) {
    // Distances per fixed step. The slab touches while its centre is within 0.25 + 0.18 = 0.43 of
    // the ball's. At speed 2 and phase 5 it stands at 3.5, 1.5, -0.5 and -2.5, never that close,
    // yet one touch is expected.
    const std::vector<float> speeds = {0.3f, 0.86f, 1.0f, 2.0f, 5.0f, 12.4f, 40.0f};
    constexpr int kPhases = 20;
    for (bool onPath : {true, false}) {
        for (float speed : speeds) {
            for (int phase = 0; phase < kPhases; ++phase) {
                Load(0, [](engine::Scene& scene) {
                    Ball(scene).GetComponent<engine::SphereCollider>()->radius = 0.18f;
                    Box(scene, "slab", "Brick", 0).GetComponent<engine::BoxCollider>()->size = {
                        1.0f, 1.0f, 0.5f};
                });
                auto* slab = engine::SceneObject::Find("slab");
                auto* ball = engine::SceneObject::Find("ball")->GetComponent<Toucher>();
                const float x = onPath ? 0.0f : 0.8f;  // beside: 0.5 + 0.18 < 0.8
                float z = 3.0f + speed * static_cast<float>(phase) / kPhases;
                slab->GetTransform().SetLocalPosition({x, 0, z});
                // Holds references to locals of this pass of the loop, so it has to be removed
                // before the pass ends.
                auto handler = engine::Engine::FixedStepDone().Add([&] {
                    z -= speed;
                    slab->GetTransform().SetLocalPosition({x, 0, z});
                });
                // The slowest mover crosses in 21 steps, 26 frames.
                ASSERT_TRUE(FramesUntil([&] { return z <= -3.0f; }, [&] { run.Frame(); }, 100));
                // The handler makes the last move, so a later step has to see it: at speed 40 and
                // phase 0, the move from 3 to -37 is the whole passage.
                run.Frames(2);
                engine::Engine::FixedStepDone().Remove(handler);
                EXPECT_EQ(ball->touched.size(), onPath ? 1u : 0u)
                    << "speed " << speed << " phase " << phase << (onPath ? " on" : " beside");
            }
        }
    }
}

TEST_F(PhysicsTest, BodiesTakeAOneOffForceFallAndRemoveThemselves) {
    Load(0, [](engine::Scene& scene) {
        auto& puff = scene.CreateObject("puff");
        auto& body = puff.AddComponent<engine::Body>();
        body.lifetime = 0.5f;
    });
    auto* puff = engine::SceneObject::Find("puff");
    auto* body = puff->GetComponent<engine::Body>();
    engine::Ref<engine::SceneObject> ref(puff);
    body->AddForce({0, 0, -200});
    run.Frames(2);  // the first fixed step
    EXPECT_NEAR(body->velocity.z, -200 * 0.02f, 1e-4);
    float afterFirst = body->velocity.z;
    // A force still acting would add another -200 * 0.02 = -4 at each further step.
    run.Frames(6);
    EXPECT_NEAR(body->velocity.z, afterFirst, 1e-4) << "the force acted once";
    EXPECT_LT(body->velocity.y, 0) << "gravity";
    // Outlasts the lifetime of 0.5 s. The plain pointers must not be used from here on; ref turns
    // false instead.
    run.RunFor(0.6);
    EXPECT_FALSE(ref);
}

}  // namespace
