/*
 * Turns a gem to a random angle on the tube wall, carries it with the track while a run is
 * playing, and removes it once it is left behind or taken.
 */
#include "run/ruby.h"

#include "platform/random.h"
#include "run/burst.h"
#include "run/game_manager.h"
#include "run/pipe.h"
#include "shell/c_utils.h"

namespace {
constexpr engine::Vec3 kTubeAxis{0.0f, 0.0f, 1.0f};
constexpr float kBehindZ = -20.0f;
constexpr float kFragmentScale = 5.0f;
}  // namespace

void Ruby::OnStart() {
    // Placed at (0, -1.6, z), so turning about the tube's axis keeps it on the wall.
    const int degrees = engine::Random::Range(-60, 60);
    GetTransform().RotateAround(engine::Vec3(0.0f), kTubeAxis, static_cast<float>(degrees));
}

void Ruby::OnFixedStep() {
    if (GameManager::instance->IsPlaying()) {
        PluginExtension::MoveLocalZ(GetTransform(), -Pipe::MOVE_SPEED);
    }
}

void Ruby::OnFrame() {
    // Runs on frames and without asking for a live run, so a gem already past -20 goes even while
    // the track stands still.
    if (GetTransform().Position().z < kBehindZ) engine::SceneObject::Destroy(&Object());
}

void Ruby::ExplodeRuby() {
    const engine::Vec3 centre = GetTransform().Position();
    Object().SetActive(false);
    Burst(*explodeTemplate, centre, [](engine::SceneObject& fragment) {
        fragment.GetTransform().SetLocalScale(engine::Vec3(kFragmentScale));
    });
}

// The burst reads the gem's position and template, so it has to come before the removal.
void Ruby::DestroyRuby() {
    ExplodeRuby();
    engine::SceneObject::Destroy(&Object());
}
