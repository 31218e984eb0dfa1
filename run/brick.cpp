#include "run/brick.h"

#include <cmath>

#include "platform/random.h"
#include "platform/scene_object.h"
#include "run/game_manager.h"
#include "run/pipe.h"
#include "shell/c_utils.h"

namespace {
constexpr engine::Vec3 kAxis{0.0f, 0.0f, 1.0f};
constexpr float kStartAngleStep = 20.0f;
constexpr int kFirstTurningScore = 15;
constexpr int kRedrawEvery = 10;
constexpr float kFullOneWaySpeed = 0.8f;
constexpr float kFullTwoWaySpeed = 1.5f;
// Beyond this quaternion z the ring is more than 60 degrees from rest and swings back.
constexpr float kSwingLimit = 0.5f;
constexpr float kPassedZ = -1.0f;
constexpr float kBehindZ = -12.0f;
}  // namespace

void Brick::OnStart() {
    const int step = engine::Random::Range(-3, 3);
    GetTransform().SetRotation(engine::AngleAxis(kStartAngleStep * step, kAxis));
    rotateType = static_cast<RotateType>(engine::Random::Range(0, noOneWay ? 2 : 3));
    clockwise = engine::Random::Value() < 0.5f;
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetSharedMaterial(materials.at(colorIndex));
    }
}

void Brick::OnFixedStep() {
    UpdateSpeeds();
    if (!GameManager::instance->IsPlaying()) return;
    // The last step's contacts are settled: a ring that went past the ball then without
    // breaking it is passed, however many steps the frame runs and however far a step goes.
    ScoreIfPassed();
    Turn();
    PluginExtension::MoveLocalZ(GetTransform(), -Pipe::MOVE_SPEED);
}

void Brick::UpdateSpeeds() {
    const int score = GameManager::instance->Score();
    if (score < kFirstTurningScore) {
        oneWaySpeed = 0;
        twoWaySpeed = 0;
    } else if (score % kRedrawEvery == 0) {
        const bool turns = engine::Random::Value() < 0.5f;
        oneWaySpeed = turns ? kFullOneWaySpeed : 0;
        twoWaySpeed = turns ? kFullTwoWaySpeed : 0;
    }
}

void Brick::Turn() {
    float degrees = 0;
    switch (rotateType) {
        case RotateType::TwoWay: {
            const float z = GetTransform().LocalRotation().z;
            if (std::abs(z) > kSwingLimit) clockwise = z > 0;
            degrees = twoWaySpeed;
            break;
        }
        case RotateType::OneWay:
            degrees = oneWaySpeed;
            break;
        case RotateType::Static:
            return;
    }
    GetTransform().Rotate(kAxis, clockwise ? -degrees : degrees, engine::Space::Self);
}

void Brick::OnFrame() {
    ScoreIfPassed();
    // Only a scored ring leaves: one that jumped past both lines in one frame still counts, and
    // the ring that broke the ball waits, standing still, to score after a revive.
    if (scored && GetTransform().Position().z < kBehindZ) engine::SceneObject::Destroy(&Object());
}

void Brick::ScoreIfPassed() {
    if (scored || GetTransform().Position().z >= kPassedZ) return;
    if (!GameManager::instance->IsPlaying()) return;
    onPassed.Raise();
    scored = true;
}
