// What the bot makes out of a ring.
//
// Guarantees: only the ring's pieces tagged "Brick" count. Each piece blocks the angles its width
// across the tube takes up at the ball's distance from the axis, widened on each side by the
// clearance the ball's centre must keep; a piece whose reach from the axis misses that distance
// by more than the clearance blocks nothing. The ring's front and back bound all of its pieces
// along the tube, so that it counts as passed only once the whole of it is behind the ball.
//
// How: each piece's box collider is read once into the ring's own space, as a centre and three
// half edges; each look places the boxes in the world by the ring's matrix. A box's half width
// along a direction is the sum of its half edges' lengths along it; the arc a piece blocks is
// the one its half width across (and the clearance) subtends at the ball's radius, around the
// piece's middle.
//
// Data: the ring's boxes in its own space; angles in degrees counter-clockwise from +x.
#include "autoplay/ring_sight.h"

#include <algorithm>
#include <cmath>

#include "platform/physics.h"
#include "platform/scene_object.h"

namespace autoplay {
namespace {

// The object's placement in its ancestor's space.
engine::Mat4 MatrixUnder(const engine::Transform& t, const engine::Transform& ancestor) {
    engine::Mat4 placement(1.0f);
    for (const engine::Transform* at = &t; at && at != &ancestor; at = at->Parent()) {
        // Parents multiply from the left; the ancestor's own matrix is left out, since LookAt
        // applies it later.
        placement = at->LocalMatrix() * placement;
    }
    return placement;
}

Box Placed(const Box& box, const engine::Mat4& placement) {
    Box placed{};
    placed.center = engine::Vec3(placement * engine::Vec4(box.center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        // The zero w keeps translation out: edges are directions, not points.
        placed.halfEdges[i] = engine::Vec3(placement * engine::Vec4(box.halfEdges[i], 0.0f));
    }
    return placed;
}

float Degrees(float radians) {
    return glm::degrees(radians);
}

}  // namespace

float Box::Along(const engine::Vec3& direction) const {
    float reach = 0;
    for (const engine::Vec3& edge : halfEdges) reach += std::fabs(glm::dot(edge, direction));
    return reach;
}

RingShape ShapeOf(const Brick& ring) {
    RingShape shape;
    for (engine::BoxCollider* box : ring.Object().GetComponentsInChildren<engine::BoxCollider>()) {
        if (!box->Object().CompareTag("Brick")) continue;
        Box own{box->center, {}};
        // Size (4, 2, 6) gives half edges (2, 0, 0), (0, 1, 0) and (0, 0, 3).
        for (int i = 0; i < 3; ++i) own.halfEdges[i][i] = 0.5f * box->size[i];
        shape.boxes.push_back(Placed(own, MatrixUnder(box->GetTransform(), ring.GetTransform())));
    }
    return shape;
}

RingSight LookAt(const RingShape& shape, const Brick& ring, float rideRadius, float clearance) {
    const engine::Mat4 world = ring.GetTransform().LocalToWorldMatrix();
    RingSight sight;
    sight.angle = Degrees(std::atan2(world[0][1], world[0][0]));
    for (std::size_t i = 0; i < shape.boxes.size(); ++i) {
        Box e = Placed(shape.boxes[i], world);
        float depth = e.Along({0, 0, 1});
        sight.front = i == 0 ? e.center.z - depth : std::min(sight.front, e.center.z - depth);
        sight.back = i == 0 ? e.center.z + depth : std::max(sight.back, e.center.z + depth);
        float middle = std::atan2(e.center.y, e.center.x);
        engine::Vec3 outward(std::cos(middle), std::sin(middle), 0.0f);
        engine::Vec3 across(-std::sin(middle), std::cos(middle), 0.0f);
        float fromAxis = glm::length(engine::Vec2(e.center.x, e.center.y));
        // A box clear of the riding radius blocks no angle, but has already counted towards front
        // and back.
        if (std::fabs(fromAxis - rideRadius) > e.Along(outward) + clearance) continue;
        // Capped at 1 to keep asin defined. A reach of 2 at radius 4 gives 30 degrees each side, a
        // 60 degree arc.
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
