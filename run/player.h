#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

// The ball: it spins, is steered around the tube by the key axis or a drag, smokes, bursts on a
// brick unless it is in its blinking invulnerable state, and collects rubies.
class Player : public engine::ComponentOf<Player> {
  public:
    static constexpr float kSuperSeconds = 5.0f;

  private:
    // Last viewport position of the held pointer in this press; empty while it is not held.
    std::optional<engine::Vec3> lastPos;

  public:
    engine::Ref<engine::SceneObject> explodeTemplate;
    engine::Ref<engine::SceneObject> smokeTemplate;
    // One per ball skin index.
    std::vector<std::shared_ptr<engine::Material>> materials;

  private:
    // Drag sensitivity in degrees per screen width, kept within [200, 260].
    float speed = 200.0f;
    bool isSuper = false;

  public:
    void OnStart() override;
    void OnFixedStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void UpdateBallMaterial();
    // Back on the track, invulnerable and blinking for five seconds.
    void SuperStatus();

    bool IsSuper() const { return isSuper; }
    float DragSpeed() const { return speed; }
    const std::optional<engine::Vec3>& LastPointer() const { return lastPos; }

  private:
    float SteeringAngle();
    void SpawnSmoke();
    void ExplodePlayer();
    engine::Routine FadeAlpha();
    std::shared_ptr<engine::Material> BlinkMaterial();
};
