#pragma once

#include "platform/ref.h"
#include "platform/scene.h"
#include "run/player.h"
#include "scenes/scene_materials.h"
#include "scenes/track_templates.h"

namespace scenes {

// The 3D half of the game scene: the camera, the ball and the two nodes the run spawns under.
struct Stage {
    engine::Ref<engine::SceneObject> camera;
    engine::Ref<engine::SceneObject> pipeRegion;
    engine::Ref<engine::SceneObject> brickRegion;
    engine::Ref<Player> player;
};

// Where the camera sits: behind and above the ball, looking down the tube.
inline constexpr engine::Vec3 kCameraPosition{0.0f, 0.55f, -5.2f};
inline constexpr float kCameraPitchDegrees = 7.0f;
inline constexpr float kCameraFieldOfView = 64.0f;
// The track fades into the sky over this range of distances; it reaches about a hundred units
// ahead of the camera.
inline constexpr float kFogStart = 35.0f;
inline constexpr float kFogEnd = 95.0f;

Stage BuildStage(engine::Scene& scene, const SceneMaterials& materials,
                 const TrackTemplates& templates);

}  // namespace scenes
