/*
 * Checks the order in which BuildDrawList returns a scene's renderers and which ones it leaves
 * out. The tests place named objects with Add, adjust the renderer it returns, and compare the
 * names Order lists, where a trailing ~ marks a blended item. Order reads the engine-wide set of
 * active renderers, so the engine is reset before and after each test to keep objects from leaking
 * into the next.
 */
#include "platform/desktop/draw_list.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene.h"

namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::desktop::BuildDrawList;

class DrawListTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Add creates objects without naming a scene, so an empty one is loaded for them first.
        engine::SceneManager::Register(1, "Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadNow(1);
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Each object gets a material of its own, so a colour or transparency set for one leaves the
    // others alone. The cube is shared, and a test swaps it by assigning the returned renderer's
    // mesh.
    MeshRenderer& Add(const std::string& name, float z, Color color, bool transparent = false) {
        auto& object = engine::SceneObject::Create(name);
        object.GetTransform().SetLocalPosition({0, 0, z});
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = mesh;
        auto material = engine::Material::Make(name, color);
        material->transparent = transparent;
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    std::vector<std::string> Order() const {
        // Looking down +z from the origin: depth is z.
        engine::Mat4 view =
            glm::lookAt(engine::Vec3(0), engine::Vec3(0, 0, 1), engine::Vec3(0, 1, 0));
        std::vector<std::string> names;
        for (const auto& item : BuildDrawList(
                 MeshRenderer::Active(), view,
                 [](const MeshRenderer& r) { return r.GetTransform().LocalToWorldMatrix(); })) {
            names.push_back(item.renderer->Object().Name() + (item.blended ? "~" : ""));
        }
        return names;
    }

    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Cube();
};

// Both pairs are added in the opposite order to the one expected, so creation order alone cannot
// pass. Near solids first lets depth testing reject what they hide; blending needs the farthest
// layer first.
TEST_F(DrawListTest, SolidsNearFirstThenSeeThroughFarFirst) {
    Add("far wall", 50, Color(1));
    Add("near wall", 5, Color(1));
    Add("near smoke", 2, Color(1, 1, 1, 0.4f), true);
    Add("far smoke", 30, Color(1, 1, 1, 0.4f), true);
    EXPECT_EQ(Order(),
              (std::vector<std::string>{"near wall", "far wall", "far smoke~", "near smoke~"}));
}

// The camera flies inside the tube: a segment around it has a near origin but is seen from
// inside, and what it holds is drawn first so that the wall behind it is never shaded.
TEST_F(DrawListTest, SolidsAroundTheEyeGoAfterTheSolidsTheyHold) {
    auto tube = engine::Mesh::TubeSegment(5, 20);
    Add("segment around the eye", -10, Color(1)).mesh = tube;
    // Its origin at 10 is nearer than the brick at 15, yet it is expected after even the far
    // segment at 30, because it counts among the solids around the eye.
    Add("next segment", 10, Color(1)).mesh = tube;
    Add("brick", 15, Color(1));
    Add("ball", 3, Color(1));
    Add("far segment", 30, Color(1)).mesh = tube;
    // A small mesh made large holds the eye as well.
    Add("sky", 40, Color(1)).GetTransform().SetLocalScale(engine::Vec3(100));
    // This one has the tube's mesh around the eye too, but a blended item still comes after every
    // solid.
    Add("smoke", 2, Color(1, 1, 1, 0.4f), true).mesh = tube;
    EXPECT_EQ(Order(),
              (std::vector<std::string>{"ball", "brick", "far segment", "segment around the eye",
                                        "next segment", "sky", "smoke~"}));
}

TEST_F(DrawListTest, AFadingSolidIsBlended) {
    // The material is not marked transparent; a colour alpha below 1 is enough to have it blended.
    Add("blinking ball", 5, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Order(), (std::vector<std::string>{"blinking ball~"}));
}

TEST_F(DrawListTest, LeavesOutWhatCannotShow) {
    // Each of the first four is left out for a different reason: zero alpha, the visible flag, no
    // mesh, an inactive object. All share the depth of the one that is shown, so position plays no
    // part.
    Add("faded out", 5, Color(1, 1, 1, 0), true);
    Add("hidden", 5, Color(1)).visible = false;
    Add("no mesh", 5, Color(1)).mesh = nullptr;
    Add("inactive", 5, Color(1)).Object().SetActive(false);
    Add("shown", 5, Color(1));
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

}  // namespace
