/*
 * Checks the templates the track is built from against each other: ball, wall and rubies must
 * agree on one riding radius, rings must carry the tags and colours a run relies on, and debris
 * must clean itself up. Most checks read the templates straight after LoadMain, through the
 * Template helper or the GameManager's lists. Where the result shows only in play, the test starts
 * a game and steps time until the copies appear or are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/mesh_renderer.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "run/brick.h"
#include "run/pipe.h"
#include "run/ruby.h"
#include "tests/game_scene_fixture/game_scene_test.h"

namespace {

// Searches the scene's templates, not its live objects, which SceneObject::Find covers. The scene
// keeps ownership of the result, and an unknown name gives null.
const engine::SceneObject* Template(const std::string& name) {
    for (const auto& original : engine::SceneManager::Active()->Templates()) {
        if (original->Name() == name) return original.get();
    }
    return nullptr;
}

// The farthest and nearest any vertex of the mesh is from the tube's axis.
std::pair<float, float> RadiusRange(const engine::Mesh& mesh) {
    // Starting values that the first vertex replaces. A mesh without vertices returns them as they
    // are, and they fail the callers' comparisons.
    float lo = 1e9f, hi = 0;
    for (const engine::Vertex& v : mesh.vertices) {
        // The tube runs along z, so only x and y count towards the distance from its axis.
        float r = glm::length(engine::Vec2(v.position.x, v.position.y));
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    return {lo, hi};
}

// The farthest vertex from the mesh's own origin, in mesh units: a scale on the object's transform
// is not included.
float BallRadius(const Player& ball) {
    float radius = 0;
    for (const engine::Vertex& v : ball.GetComponent<engine::MeshRenderer>()->mesh->vertices) {
        radius = std::max(radius, glm::length(v.position));
    }
    return radius;
}

// Collects the different RGB values; alpha is ignored and floats are compared exactly. A result
// smaller than the number of materials means that two share a colour.
template <typename Materials>
std::set<std::vector<float>> DistinctColors(const Materials& materials) {
    std::set<std::vector<float>> colors;
    for (const auto& m : materials) {
        engine::Color c = m->GetColor("_Color");
        colors.insert({c.r, c.g, c.b});
    }
    return colors;
}

using TrackTemplatesTest = GameSceneTest;

}  // namespace

TEST_F(TrackTemplatesTest, BallRollsOnTheWallAtTheRubiesRadius) {
    LoadMain();
    const Player& ball = *Game().player;
    engine::Vec3 at = ball.GetTransform().Position();
    EXPECT_NEAR(glm::length(engine::Vec2(at.x, at.y)), 1.6f, 1e-5f);
    for (const char* name : {"Pipe1", "Pipe2"}) {
        const engine::SceneObject* segment = Template(name);
        ASSERT_NE(segment, nullptr) << name;
        ASSERT_NE(segment->GetComponent<Pipe>(), nullptr);
        const engine::Transform* wall = segment->GetTransform().Find("ChildPipe");
        ASSERT_NE(wall, nullptr) << name;
        const auto& mesh = *wall->Object().GetComponent<engine::MeshRenderer>()->mesh;
        auto [lo, hi] = RadiusRange(mesh);
        // The ball's centre rides at 1.6, so the wall lies one ball radius farther out: a ball of
        // radius 0.2 would need a wall at 1.8. A smaller wall would cut into the ball, a larger
        // one would leave it floating.
        EXPECT_NEAR(lo, 1.6f + BallRadius(ball), 1e-4f);
        // Nearest and farthest vertex agree, so the wall is round and a single surface without
        // thickness.
        EXPECT_NEAR(hi, lo, 1e-4f);
        auto [zMin, zMax] = std::minmax_element(
            mesh.vertices.begin(), mesh.vertices.end(),
            [](const auto& a, const auto& b) { return a.position.z < b.position.z; });
        // A segment starts at its own origin and reaches 20 units along z, so the next one joins
        // without a gap when placed 20 further on.
        EXPECT_FLOAT_EQ(zMin->position.z, 0.0f);
        EXPECT_FLOAT_EQ(zMax->position.z, 20.0f);
    }
}

TEST_F(TrackTemplatesTest, RingsAreTaggedBrickPiecesInTheRunsSixColours) {
    LoadMain();
    ASSERT_GE(Game().brickTemplates.size(), 4u);
    std::set<bool> noOneWay;
    for (const engine::Ref<Brick>& ring : Game().brickTemplates) {
        ASSERT_TRUE(ring);
        // Gathers the flag over all rings; the check after the loop needs both values to occur, so
        // neither kind of ring may vanish from the templates.
        noOneWay.insert(ring->noOneWay);
        EXPECT_EQ(DistinctColors(ring->materials).size(), 6u);
        ASSERT_FALSE(ring->renderers.empty());
        for (const auto& renderer : ring->renderers) {
            EXPECT_TRUE(renderer->Object().CompareTag("Brick"));
            // Pieces hang directly under their ring, with no object in between.
            EXPECT_EQ(renderer->Object().Parent(), &ring->Object());
        }
        auto hits = ring->Object().GetComponentsInChildren<engine::BoxCollider>(true);
        ASSERT_FALSE(hits.empty());
        for (const auto* hit : hits) EXPECT_TRUE(hit->Object().CompareTag("Brick"));
    }
    EXPECT_EQ(noOneWay, (std::set<bool>{false, true}));
}

TEST_F(TrackTemplatesTest, RubyIsTaggedAndLandsOnTheBallsPath) {
    LoadMain();
    ASSERT_TRUE(Game().rubyTemplate);
    const engine::SceneObject& gem = Game().rubyTemplate->Object();
    EXPECT_TRUE(gem.CompareTag("Ruby"));
    EXPECT_NE(gem.GetComponent<engine::SphereCollider>(), nullptr);
    ASSERT_TRUE(Game().rubyTemplate->explodeTemplate);

    Game().StartGame();
    std::vector<Ruby*> rubies;
    // The wait ends at the first ruby, up to 30 s in. The condition fills the list itself, so
    // after the assert front() is valid.
    ASSERT_TRUE(run.RunUntil(
        [&] {
            rubies = Game().brickRegion->GetComponentsInChildren<Ruby>();
            return !rubies.empty();
        },
        30.0));
    engine::Vec3 at = rubies.front()->GetTransform().Position();
    // Same distance from the axis as the ball's centre, so a ruby can be reached by turning alone.
    EXPECT_NEAR(glm::length(engine::Vec2(at.x, at.y)), 1.6f, 1e-4f);
}

TEST_F(TrackTemplatesTest, FragmentsAndSmokeRemoveThemselves) {
    LoadMain();
    for (const char* name : {"BallShard", "RubyShard", "Smoke"}) {
        const engine::SceneObject* debris = Template(name);
        ASSERT_NE(debris, nullptr) << name;
        const auto* body = debris->GetComponent<engine::Body>();
        ASSERT_NE(body, nullptr) << name;
        EXPECT_GT(body->lifetime, 0.0f) << name;
        EXPECT_LE(body->lifetime, 1.5f) << name;
    }
    // The ball must use the very templates whose lifetimes were checked above, not others of the
    // same kind.
    EXPECT_EQ(Game().player->explodeTemplate.Get(), Template("BallShard"));
    EXPECT_EQ(Game().player->smokeTemplate.Get(), Template("Smoke"));

    Game().StartGame();
    run.Frames(10);
    EXPECT_NE(engine::SceneObject::Find("Smoke"), nullptr);
    Crash();
    EXPECT_NE(engine::SceneObject::Find("BallShard"), nullptr);
    // As long as the longest lifetime allowed above, so what the crash threw out has expired.
    // Finding no smoke also shows that the ball leaves none after the crash.
    run.RunFor(1.5);
    EXPECT_EQ(engine::SceneObject::Find("BallShard"), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("Smoke"), nullptr);
}

TEST_F(TrackTemplatesTest, PaletteHasSixBackgroundsAndTwelveBallSkins) {
    LoadMain();
    EXPECT_GE(Game().PipeMaterials.size(), 6u);
    // Materials and colours come in equal numbers, one colour for each material, and the checks
    // around this line let neither list repeat a colour.
    EXPECT_EQ(Game().PipeColors.size(), Game().PipeMaterials.size());
    EXPECT_EQ(DistinctColors(Game().PipeMaterials).size(), Game().PipeMaterials.size());
    std::set<std::vector<float>> skies;
    for (const engine::Color& c : Game().PipeColors) skies.insert({c.r, c.g, c.b});
    EXPECT_EQ(skies.size(), Game().PipeColors.size());
    EXPECT_GE(Game().player->materials.size(), 12u);
    EXPECT_EQ(DistinctColors(Game().player->materials).size(), Game().player->materials.size());
}
