#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/physics.h"
#include "run/brick.h"
#include "tests/game_scene_fixture/game_scene_test.h"

namespace {

constexpr float kRide = 1.6f;
constexpr int kProbesPerDegree = 2;
constexpr int kProbes = 360 * kProbesPerDegree;

// Where the ball's centre can be at the ride radius without touching the ring: one flag per
// half degree, found with the engine's own contact test and the ball's own collider.
std::vector<bool> FreeAngles(const Brick& ring, float ballRadius) {
    auto hits = ring.Object().GetComponentsInChildren<engine::BoxCollider>(true);
    engine::SceneObject& probe = engine::SceneObject::Create("Probe");
    auto& ball = probe.AddComponent<engine::SphereCollider>();
    ball.radius = ballRadius;
    std::vector<bool> free(kProbes);
    for (int i = 0; i < kProbes; ++i) {
        float a = glm::radians(static_cast<float>(i) / kProbesPerDegree);
        probe.GetTransform().SetPosition({kRide * std::cos(a), kRide * std::sin(a), 0.0f});
        free[i] = std::none_of(hits.begin(), hits.end(), [&](const engine::BoxCollider* hit) {
            return engine::Physics::Overlaps(ball, *hit);
        });
    }
    engine::SceneObject::Destroy(&probe);
    return free;
}

// The widths in degrees of every open stretch, in order round the ring.
std::vector<float> GapWidths(const std::vector<bool>& free) {
    int start = static_cast<int>(std::find(free.begin(), free.end(), false) - free.begin());
    std::vector<float> gaps;
    int run = 0;
    for (int k = 1; k <= kProbes; ++k) {
        if (free[(start + k) % kProbes]) {
            ++run;
        } else if (run > 0) {
            gaps.push_back(static_cast<float>(run) / kProbesPerDegree);
            run = 0;
        }
    }
    return gaps;
}

// From the worst place on the wall, how far it is to the nearest opening.
float WorstDetour(const std::vector<bool>& free) {
    int worst = 0;
    for (int i = 0; i < kProbes; ++i) {
        int d = 0;
        while (!free[(i + d) % kProbes] && !free[(i - d + kProbes) % kProbes]) ++d;
        worst = std::max(worst, d);
    }
    return static_cast<float>(worst) / kProbesPerDegree;
}

using RingGeometryTest = GameSceneTest;

}  // namespace

TEST_F(RingGeometryTest, EveryGapLetsTheBallThroughWithRoomToSpare) {
    LoadMain();
    float ballRadius = Game().player->GetComponent<engine::SphereCollider>()->radius;
    std::set<std::vector<float>> patterns;
    for (const engine::Ref<Brick>& ring : Game().brickTemplates) {
        std::vector<float> gaps = GapWidths(FreeAngles(*ring, ballRadius));
        SCOPED_TRACE(ring->Object().Name());
        ASSERT_FALSE(gaps.empty());
        // Room for the centre of the ball, beyond its own width: three key steps of 5 degrees.
        EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 15.0f);
        std::vector<float> rounded;
        for (float g : gaps) rounded.push_back(std::round(g / 5) * 5);
        std::sort(rounded.begin(), rounded.end());
        patterns.insert(rounded);
    }
    EXPECT_EQ(patterns.size(), Game().brickTemplates.size()) << "two rings have the same gaps";
}

TEST_F(RingGeometryTest, AnOpeningIsNeverFartherThanTwelveKeyStepsAway) {
    LoadMain();
    float ballRadius = Game().player->GetComponent<engine::SphereCollider>()->radius;
    for (const engine::Ref<Brick>& ring : Game().brickTemplates) {
        SCOPED_TRACE(ring->Object().Name());
        EXPECT_LE(WorstDetour(FreeAngles(*ring, ballRadius)), 60.0f);
    }
}
