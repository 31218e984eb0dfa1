/*
 * Spawns the fragments of a burst and keeps one shared list of references to them. Burst clones
 * the template, tracks the clone, places it, dresses it and pushes it. References whose fragment
 * is gone are dropped whenever another is tracked or the list is read.
 */
#include "run/burst.h"

#include "platform/physics.h"
#include "platform/random.h"

namespace {
constexpr int kFragments = 15;
constexpr float kSpread = 0.2f;
constexpr float kForce = 50.0f;

// Drawn one after the other: x, then y (only upwards), then z.
engine::Vec3 RandomDirection() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(0.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    return {x, y, z};
}

std::vector<engine::Ref<engine::SceneObject>>& Tracked() {
    static std::vector<engine::Ref<engine::SceneObject>> tracked;
    return tracked;
}

void ForgetGone() {
    std::erase_if(Tracked(), [](const engine::Ref<engine::SceneObject>& f) { return !f; });
}
}  // namespace

void Burst(const engine::SceneObject& fragmentTemplate, const engine::Vec3& centre,
           const std::function<void(engine::SceneObject&)>& dress) {
    for (int i = 0; i < kFragments; ++i) {
        engine::SceneObject& fragment = engine::SceneObject::Instantiate(fragmentTemplate);
        Fragments::Track(fragment);
        const engine::Vec3 direction = RandomDirection();
        // The same direction scales offset and push, so a fragment flies away from the centre:
        // (0.5, 1, -1) starts (0.1, 0.2, -0.2) away and gets the force (25, 50, -50).
        fragment.GetTransform().SetPosition(centre + kSpread * direction);
        dress(fragment);
        if (auto* body = fragment.GetComponent<engine::Body>()) body->AddForce(kForce * direction);
    }
}

void Fragments::Track(engine::SceneObject& fragment) {
    ForgetGone();
    Tracked().emplace_back(&fragment);
}

int Fragments::LiveCount() {
    return static_cast<int>(Live().size());
}

// Returns the shared list itself, which a later Track can reallocate, so no burst may start while
// a caller loops over it.
const std::vector<engine::Ref<engine::SceneObject>>& Fragments::Live() {
    ForgetGone();
    return Tracked();
}
