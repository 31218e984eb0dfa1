/*
 * Composes the shop's portraits from the meshes and materials the run itself uses, and returns the
 * sprite names they are stored under. MakeShopPictures reads the controller's player and pipe1, so
 * both must be set before the call. Each result list runs parallel to its material list, so an
 * item's index also finds its picture.
 */
#include "scenes/shop_pictures.h"

#include <stdexcept>

#include "platform/mesh_renderer.h"
#include "platform/portrait.h"

namespace scenes {
namespace {

// The ball from a little above, so the light's highlight sits on its upper side.
constexpr engine::Vec3 kBallEye{0.0f, 0.35f, -1.15f};
// Inside the tube near its wall, looking down its length to the far end.
constexpr engine::Vec3 kTubeEye{0.0f, -0.6f, 0.2f};
// The target lies about 19.8 units from the eye, beyond kTubeFogEnd, so the far end has wholly
// faded by then.
constexpr engine::Vec3 kTubeTarget{0.0f, -0.2f, 20.0f};
constexpr float kTubeFieldOfView = 70.0f;
constexpr float kTubeFogStart = 3.0f;
constexpr float kTubeFogEnd = 19.0f;

// An object without a renderer ends in an exception that names its path, so callers use the
// reference without a null test.
const engine::MeshRenderer& RendererOf(const engine::SceneObject& object) {
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer) throw std::logic_error("\"" + object.Path() + "\" draws nothing to picture");
    return *renderer;
}

const engine::MeshRenderer& RendererAt(const engine::SceneObject& root, const std::string& path) {
    engine::Transform* child = root.GetTransform().Find(path);
    if (!child) throw std::logic_error("\"" + root.Path() + "\" has no \"" + path + "\"");
    return RendererOf(child->Object());
}

// One mesh is shared by all the portraits and just the skin changes; the material the ball wears
// at the moment is not read.
std::vector<std::string> BallPictures(const Player& player, engine::Color backdrop) {
    std::shared_ptr<const engine::Mesh> ball = RendererOf(player.Object()).mesh;
    std::vector<std::string> sprites;
    for (std::size_t i = 0; i < player.materials.size(); ++i) {
        engine::Portrait portrait;
        portrait.parts.push_back({ball, player.materials[i], engine::Mat4(1.0f)});
        portrait.eye = kBallEye;
        portrait.backdrop = backdrop;
        sprites.push_back(engine::Portraits::Put("ball_" + std::to_string(i), portrait));
    }
    return sprites;
}

std::vector<std::string> BackgroundPictures(const GameManager& controller) {
    const engine::SceneObject& segment = controller.pipe1->Object();
    const engine::MeshRenderer& wall = RendererAt(segment, "ChildPipe");
    const engine::MeshRenderer& bands = RendererAt(segment, "Bands");
    std::vector<std::string> sprites;
    for (std::size_t i = 0; i < controller.PipeMaterials.size(); ++i) {
        engine::Portrait portrait;
        // Identity placement lines up both parts because Segment leaves the wall and the bands at
        // the segment's origin.
        portrait.parts.push_back({wall.mesh, controller.PipeMaterials[i], engine::Mat4(1.0f)});
        portrait.parts.push_back({bands.mesh, bands.SharedMaterial(), engine::Mat4(1.0f)});
        portrait.eye = kTubeEye;
        portrait.target = kTubeTarget;
        portrait.fieldOfView = kTubeFieldOfView;
        // Colours and materials pair up by index, so PipeColors needs an entry for each of
        // PipeMaterials.
        portrait.backdrop = controller.PipeColors.at(i);
        portrait.fogStart = kTubeFogStart;
        portrait.fogEnd = kTubeFogEnd;
        sprites.push_back(engine::Portraits::Put("bg_" + std::to_string(i), portrait));
    }
    return sprites;
}

}  // namespace

ShopPictures MakeShopPictures(const GameManager& controller, engine::Color backdrop) {
    return {BallPictures(*controller.player, backdrop), BackgroundPictures(controller)};
}

}  // namespace scenes
