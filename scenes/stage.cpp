/*
 * Assembles the camera, the ball and two empty nodes, and returns references to them in a Stage.
 * The camera comes first, with its fit and speed look; its two crash components wait until the
 * ball exists, because each is given the ball's object. The first sky and the first ball skin
 * serve as the starting look.
 */
#include "scenes/stage.h"

#include "platform/camera.h"
#include "platform/mesh.h"
#include "platform/mesh_renderer.h"
#include "platform/physics.h"
#include "run/track_measures.h"
#include "scenes/camera_fit.h"
#include "scenes/crash_shake.h"
#include "scenes/crash_slow_motion.h"
#include "scenes/palette.h"
#include "scenes/speed_look.h"

namespace scenes {
namespace {

engine::SceneObject& BuildCamera(engine::Scene& scene, const SceneMaterials& materials) {
    engine::SceneObject& object = scene.CreateObject("Main Camera");
    // With the 7 degree pitch, the view's centre line drops 5.2 * tan(7°), about 0.64, on its way
    // to the ball's plane at z = 0, so it crosses there at y of about -0.09.
    object.GetTransform().SetLocalPosition(kCameraPosition);
    // A positive turn about +x tips the view's +z downwards.
    object.GetTransform().SetLocalRotation(engine::AngleAxis(kCameraPitchDegrees, {1, 0, 0}));
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = kCameraFieldOfView;
    camera.backgroundColor = materials.skies.front();
    camera.fogStart = kFogStart;
    camera.fogEnd = kFogEnd;
    // Darker corners draw the eye down the tube.
    camera.vignette = {0.55f, 0.55f, 1.5f};
    auto& fit = object.AddComponent<CameraFit>();
    fit.baseFieldOfView = kCameraFieldOfView;
    // The radius reaches 0.04 past the rings' outer edge, and the depth is the ball's near
    // surface, one radius before its centre at z = 0.
    fit.fitRadius = track::kRingOuterRadius + 0.04f;
    fit.fitNearZ = -track::kBallRadius;
    // At speed the light stripes burn gold and the dark ones deepen: streaks of the speed.
    auto& look = object.AddComponent<SpeedLook>();
    look.calmVignette = camera.vignette.strength;
    // The calm colours are copied now, before the look begins writing to these same shared
    // materials.
    look.shifts = {
        {materials.lightBands, materials.lightBands->GetColor(), palette::Hex(0xFFC46B, 0.62f)},
        {materials.darkBands, materials.darkBands->GetColor(), palette::Hex(0x000000, 0.36f)},
    };
    return object;
}

engine::Ref<Player> BuildBall(engine::Scene& scene, const SceneMaterials& materials,
                              const TrackTemplates& templates) {
    // At the bottom of the tube, where the rubies are placed before they take their angle.
    engine::SceneObject& ball = scene.CreateObject("Ball");
    ball.GetTransform().SetLocalPosition({0.0f, -track::kRideRadius, 0.0f});
    auto& renderer = ball.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::Sphere(track::kBallRadius);
    renderer.SetSharedMaterial(materials.balls.front());
    auto& hit = ball.AddComponent<engine::SphereCollider>();
    // The contact radius is a measure of its own, so it can change without resizing the drawn
    // sphere.
    hit.radius = track::kBallHitRadius;
    hit.isTrigger = true;
    auto& player = ball.AddComponent<Player>();
    player.explodeTemplate = templates.ballShard;
    player.smokeTemplate = templates.smoke;
    // The player gets the whole list of skins, while the renderer starts with the first.
    player.materials = materials.balls;
    return player;
}

}  // namespace

Stage BuildStage(engine::Scene& scene, const SceneMaterials& materials,
                 const TrackTemplates& templates) {
    engine::SceneObject& camera = BuildCamera(scene, materials);
    Stage stage;
    stage.camera = camera;
    stage.pipeRegion = scene.CreateObject("PipeRegion");
    stage.brickRegion = scene.CreateObject("BrickRegion");
    stage.player = BuildBall(scene, materials, templates);
    // `stage.player` must be set before this, since both components reach the ball through it.
    camera.AddComponent<CrashShake>().ball = stage.player->Object();
    camera.AddComponent<CrashSlowMotion>().ball = stage.player->Object();
    return stage;
}

}  // namespace scenes
