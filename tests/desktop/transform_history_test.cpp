/*
 * Moves one object, records its transform after each step and asks for the matrix to draw at a
 * fraction between the last two records. Blending applies only when two neighbouring records
 * exist, the object still stands where the last one left it and the move was not a jump; otherwise
 * the current place is drawn.
 */
#include "platform/desktop/transform_history.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/mesh_renderer.h"
#include "platform/scene.h"

namespace {

using engine::Vec3;
using engine::desktop::TransformHistory;

class TransformHistoryTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::Register(1, "Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadNow(1);
        object = &engine::SceneObject::Create("Mover");
        renderer = &object->AddComponent<engine::MeshRenderer>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // The position is set first because Record takes the transform as it stands.
    void Step(Vec3 position) {
        object->GetTransform().SetLocalPosition(position);
        const engine::Component* drawn[] = {renderer};
        history.Record(drawn);
    }
    // Column 3 of the matrix holds the translation.
    Vec3 DrawnAt(float alpha) const { return Vec3(history.Matrix(*renderer, alpha)[3]); }

    engine::SceneObject* object = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    TransformHistory history;
};

TEST_F(TransformHistoryTest, DrawsBetweenTheLastTwoSteps) {
    Step({0, 0, 0});
    Step({1, 0, 0});
    EXPECT_NEAR(DrawnAt(0.0f).x, 0.0f, 1e-5);
    EXPECT_NEAR(DrawnAt(0.25f).x, 0.25f, 1e-5);
    EXPECT_NEAR(DrawnAt(1.0f).x, 1.0f, 1e-5);
}

TEST_F(TransformHistoryTest, TurnsPartOfTheWay) {
    Step({0, 0, 0});
    object->GetTransform().SetLocalRotation(engine::AngleAxis(90, {0, 0, 1}));
    // Step would set a position as well, so the turn is recorded by hand. Half of 90 degrees turns
    // the x axis to (0.707, 0.707).
    const engine::Component* drawn[] = {renderer};
    history.Record(drawn);
    Vec3 x = engine::Vec3(history.Matrix(*renderer, 0.5f) * engine::Vec4(1, 0, 0, 0));
    EXPECT_NEAR(x.x, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(x.y, std::sqrt(0.5f), 1e-4);
}

TEST_F(TransformHistoryTest, NeverHidesAMoveMadeOutsideASteps) {
    Step({0, 0, 0});
    Step({1, 0, 0});
    // No record follows this move, so blending the old ones would wrongly give 0.5.
    object->GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_NEAR(DrawnAt(0.5f).x, 5.0f, 1e-5);
}

TEST_F(TransformHistoryTest, ATeleportIsDrawnAtOnce) {
    Step({0, 0, -40});
    // Blending this jump of 120 units would draw the object at 20, a place it never was.
    Step({0, 0, 80});
    EXPECT_NEAR(DrawnAt(0.5f).z, 80.0f, 1e-5);
}

TEST_F(TransformHistoryTest, AnObjectNotSeenBeforeIsDrawnWhereItIs) {
    Step({3, 0, 0});
    EXPECT_NEAR(DrawnAt(0.5f).x, 3.0f, 1e-5);
}

TEST_F(TransformHistoryTest, ForgetsObjectsThatAreNoLongerDrawn) {
    Step({0, 0, 0});
    // A record without the object drops its history. Had step one survived, the result would be
    // 0.5.
    history.Record({});
    object->GetTransform().SetLocalPosition({1, 0, 0});
    const engine::Component* drawn[] = {renderer};
    history.Record(drawn);
    // Only one step of history: nothing to blend from.
    EXPECT_NEAR(DrawnAt(0.5f).x, 1.0f, 1e-5);
}

}  // namespace
