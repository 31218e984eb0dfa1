#include "autoplay/ring_sight.h"

#include <algorithm>
#include <cmath>

#include "platform/physics.h"
#include "platform/scene_object.h"

namespace autoplay {
namespace {

// A box collider in the world: centre and its half extents along three directions.
struct Extents {
    engine::Vec3 center;
    engine::Vec3 axes[3];
    engine::Vec3 half;

    // Half its width along a direction.
    float Along(const engine::Vec3& direction) const {
        float reach = 0;
        for (int i = 0; i < 3; ++i) reach += half[i] * std::fabs(glm::dot(axes[i], direction));
        return reach;
    }
};

Extents InWorld(const engine::BoxCollider& box) {
    const engine::Transform& t = box.GetTransform();
    Extents e{};
    e.center = t.TransformPoint(box.center);
    engine::Quat rotation = t.Rotation();
    for (int i = 0; i < 3; ++i) {
        engine::Vec3 axis(0.0f);
        axis[i] = 1.0f;
        e.axes[i] = rotation * axis;
    }
    e.half = 0.5f * box.size * glm::abs(t.LossyScale());
    return e;
}

float Degrees(float radians) {
    return glm::degrees(radians);
}

}  // namespace

RingSight LookAt(const Brick& ring, float rideRadius, float clearance) {
    RingSight sight;
    engine::Quat turn = ring.GetTransform().Rotation();
    sight.angle = Wrap(Degrees(2.0f * std::atan2(turn.z, turn.w)));
    bool first = true;
    for (engine::BoxCollider* box : ring.Object().GetComponentsInChildren<engine::BoxCollider>()) {
        if (!box->Object().CompareTag("Brick")) continue;
        Extents e = InWorld(*box);
        float depth = e.Along({0, 0, 1});
        sight.front = first ? e.center.z - depth : std::min(sight.front, e.center.z - depth);
        sight.back = first ? e.center.z + depth : std::max(sight.back, e.center.z + depth);
        first = false;
        float middle = std::atan2(e.center.y, e.center.x);
        engine::Vec3 outward(std::cos(middle), std::sin(middle), 0.0f);
        engine::Vec3 across(-std::sin(middle), std::cos(middle), 0.0f);
        float fromAxis = glm::length(engine::Vec3(e.center.x, e.center.y, 0.0f));
        if (std::fabs(fromAxis - rideRadius) > e.Along(outward) + clearance) continue;
        float width = std::min(1.0f, (e.Along(across) + clearance) / rideRadius);
        float half = Degrees(std::asin(width));
        sight.blocked.push_back({Degrees(middle) - half, 2 * half});
    }
    return sight;
}

RubySight LookAt(const Ruby& ruby) {
    engine::Vec3 p = ruby.GetTransform().Position();
    return {p.z, Degrees(std::atan2(p.y, p.x))};
}

}  // namespace autoplay
