// The ball.
//
// Guarantees: the ball moves only while a run is playing and only in fixed steps, so its path
// follows from the steps and their input, never from the frame rate. The keys come before a drag;
// a drag steers only by how far the pointer moved since the last step of the same press, so a new
// press, or a step without the pointer, never jumps. A brick bursts the ball and tells the run,
// unless the ball is invulnerable after a revive; a ruby counts once, however many contacts it
// makes.
//
// How: each fixed step spins the ball and turns it about the tube's axis, by kDegreesPerKeyStep a
// step of the keys or by the drag's change times a sensitivity that rises on fast drags and sinks
// on slow ones, within [200, 260] degrees a screen width. Contacts come from the physics' trigger
// events.
//
// Data: the pointer's last place in this press, the drag's sensitivity, whether the ball is
// invulnerable (with the routine that blinks it meanwhile), and the skins by index.
#include "run/player.h"
#include "run/track_measures.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/mesh_renderer.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"
#include "progress/progress.h"
#include "progress/utils.h"
#include "run/burst.h"
#include "run/game_manager.h"
#include "run/ruby.h"
#include "run/stored_index.h"
#include "shell/sound.h"

using Brevant::Utils;

namespace {
constexpr engine::Vec3 kOrigin{0.0f};
constexpr engine::Vec3 kTubeAxis{0.0f, 0.0f, 1.0f};
constexpr engine::Vec3 kSpinAxis{1.0f, 0.0f, 0.0f};
constexpr float kSpinDegrees = 15.0f;
// The top tenth of the screen does not steer.
constexpr float kSteeringTop = 0.9f;
constexpr double kFastDrag = 0.02;
constexpr float kMinDragSpeed = 200.0f;
constexpr float kMaxDragSpeed = 260.0f;
constexpr float kSmokeScale = 0.07f;
constexpr float kSmokeSideForce = 10.0f;
constexpr float kSmokeBackForce = -200.0f;
constexpr float kFragmentScale = 0.1f;
constexpr float kBlinkRate = 10.0f;

// The object's own renderer wins over a child's; null when there is neither, so callers must
// check.
engine::MeshRenderer* BallRenderer(const engine::SceneObject& ball) {
    if (auto* own = ball.GetComponent<engine::MeshRenderer>()) return own;
    auto inChildren = ball.GetComponentsInChildren<engine::MeshRenderer>(true);
    return inChildren.empty() ? nullptr : inChildren.front();
}

}  // namespace

void Player::OnStart() {
    UpdateBallMaterial();
}

void Player::UpdateBallMaterial() {
    const int index = Progress::ResolveWorn(ItemFamily::Ball);
    if (auto* renderer = BallRenderer(Object())) {
        renderer->SetSharedMaterial(
            materials.at(UsableIndex(index, materials.size(), "Curr_ball")));
    }
}

void Player::OnFixedStep() {
    if (!GameManager::instance->IsPlaying()) return;
    GetTransform().Rotate(kSpinAxis, kSpinDegrees, engine::Space::Self);
    const float angle = SteeringAngle();
    // Turning about the tube's axis keeps the ball's distance from it, so steering cannot lift it
    // off its circle.
    if (angle != 0) GetTransform().RotateAround(kOrigin, kTubeAxis, angle);
    SpawnSmoke();
}

float Player::SteeringAngle() {
    // A drag steers only from its own earlier position: a new press, seen by exactly one step
    // even in a frame that runs none, starts afresh, and so does a step without the pointer.
    if (!engine::Input::PointerHeld() || engine::Input::PointerPressedThisStep()) lastPos.reset();
    const float h = engine::Input::GetAxisRaw("Horizontal");
    // A key wins over a drag held at the same time.
    if (h != 0) return track::kDegreesPerKeyStep * h;
    if (!engine::Input::PointerHeld()) return 0;

    const engine::Vec2 screen = engine::Input::PointerPosition();
    const engine::Vec3 v =
        engine::Camera::Main()->ScreenToViewportPoint(engine::Vec3(screen.x, screen.y, 0.0f));
    float angle = 0;
    if (v.y < kSteeringTop && lastPos) {
        const float d = v.x - lastPos->x;
        // A fast drag raises the sensitivity and a slow one lowers it. From speed 200, d = 0.03
        // gives 202 and a turn of 6.06 degrees; d = 0.01 stays clamped at 200 and turns 2 degrees.
        const float change = std::abs(static_cast<double>(d)) > kFastDrag ? 2.0f : -5.0f;
        speed = std::clamp(speed + change, kMinDragSpeed, kMaxDragSpeed);
        angle = d * speed;
    }
    // Recorded even in the top band that does not steer, so a pointer coming back down does not
    // make the ball jump by the distance it moved up there.
    lastPos = v;
    return angle;
}

void Player::SpawnSmoke() {
    const engine::Vec3 p = GetTransform().Position();
    engine::SceneObject& smoke = engine::SceneObject::Instantiate(*smokeTemplate);
    // A tenth of a unit further from the origin than the ball: from (0, -1.6, 0) the puff starts
    // at (0, -1.7, 0).
    smoke.GetTransform().SetPosition(p + glm::normalize(p) / 10.0f);
    smoke.GetTransform().SetLocalScale(engine::Vec3(kSmokeScale));
    const float x = engine::Random::Range(-kSmokeSideForce, kSmokeSideForce);
    const float y = engine::Random::Range(-kSmokeSideForce, kSmokeSideForce);
    if (auto* body = smoke.GetComponent<engine::Body>()) body->AddForce({x, y, kSmokeBackForce});
}

void Player::OnTriggerEnter(engine::Collider& other) {
    if (!GameManager::instance->IsPlaying()) return;
    engine::SceneObject& touched = other.Object();
    if (touched.CompareTag("Brick")) {
        Sound::instance->Play(Sound::Others::Break, 1.0f);
        // The sound has already played, so an invulnerable ball is still heard hitting the brick.
        if (isSuper) return;
        ExplodePlayer();
        GameManager::instance->OnPlayerBreak();
    } else if (touched.CompareTag("Ruby")) {
        auto* ruby = touched.GetComponent<Ruby>();
        if (!ruby || ruby->collected) return;
        // Marked before anything else happens, so a further contact with the same ruby returns at
        // the check above.
        ruby->collected = true;
        GameManager::instance->OnCollectRuby();
        ruby->DestroyRuby();
    }
}

void Player::ExplodePlayer() {
    const engine::Vec3 centre = GetTransform().Position();
    Object().SetActive(false);
    // Taken from the list and not from the renderer, which may be wearing the copy made for
    // blinking.
    const std::shared_ptr<engine::Material>& skin =
        materials.at(UsableIndex(Utils::GetSelectedBallIndex(), materials.size(), "selected_ball"));
    Burst(*explodeTemplate, centre, [&skin](engine::SceneObject& fragment) {
        if (auto* renderer = BallRenderer(fragment)) renderer->SetSharedMaterial(skin);
        fragment.GetTransform().SetLocalScale(engine::Vec3(kFragmentScale));
    });
}

void Player::SuperStatus() {
    // Set before the ball is active again, so a contact on its return already finds it
    // invulnerable. The routine comes last because deactivation ends routines and the blink needs
    // an active host.
    isSuper = true;
    Object().SetActive(true);
    StartRoutine(FadeAlpha());
}

engine::Routine Player::FadeAlpha() {
    float timer = kSuperSeconds;
    // Held by value: a skin change during the blink replaces the renderer's material.
    const std::shared_ptr<engine::Material> material = BlinkMaterial();
    engine::Color color = material ? material->GetColor("_Color") : engine::Color(1.0f);
    float alpha = 1;
    float factor = -1;
    while (timer > 0) {
        const float dt = engine::Time::DeltaTime();
        timer -= dt;
        // At a rate of 10 per second alpha takes about 0.1 s to fall and 0.1 s to rise, roughly
        // five blinks a second.
        alpha += factor * dt * kBlinkRate;
        if (alpha <= 0) {
            factor = 1;
        } else if (alpha >= 1) {
            factor = -1;
        }
        color.a = alpha;
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        if (material) material->SetColor("_Color", color);
        co_await engine::NextFrame{};
    }
    isSuper = false;
    // The time can run out in mid-blink, so the ball is made opaque explicitly.
    color.a = 1;
    if (material) material->SetColor("_Color", color);
}

// Null without a renderer or a material; FadeAlpha then just waits out the invulnerable time.
std::shared_ptr<engine::Material> Player::BlinkMaterial() {
    engine::MeshRenderer* renderer = BallRenderer(Object());
    if (!renderer || !renderer->SharedMaterial()) return nullptr;
    // The ball's own copy, so that the skin it shares with the fragments does not blink.
    renderer->InstanceMaterial();
    return renderer->SharedMaterial();
}
