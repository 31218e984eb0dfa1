#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

// A volume that takes part in contacts. A contact between two colliders of which at least one is
// a trigger is delivered to both objects (OnTriggerEnter) once, when it starts. Contacts are
// continuous: two colliders that met anywhere along their travel since the last pass are in
// contact, however fast they move, so nothing thin is passed through within a step.
class Collider : public Component {
  public:
    bool isTrigger = false;
    Vec3 center{0.0f};  // in the object's own space

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
  public:
    float radius = 0.5f;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
  public:
    Vec3 size{1.0f};
};

// A body that moves by itself: it takes one-off forces, falls under gravity and may remove its
// object after a lifetime. Units: mass 1 by default; a force acts over one fixed step.
class Body : public ComponentOf<Body> {
  public:
    float mass = 1.0f;
    bool useGravity = true;
    float drag = 0.0f;      // fraction of velocity lost per second
    float lifetime = 0.0f;  // seconds until the object removes itself; 0 lives for ever
    Vec3 velocity{0.0f};

    void AddForce(const Vec3& force) { pendingForce_ += force; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One fixed step of motion; engine only.
    void Integrate(float dt);

  private:
    Vec3 pendingForce_{0.0f};
    float age_ = 0.0f;
};

// The physics pass that runs after every fixed step.
class Physics {
  public:
    static constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

    static void Step(float dt);
    static bool Overlaps(const Collider& a, const Collider& b);
    static int ColliderCount();
    static void Reset();
};

}  // namespace engine
