// The physics pass: motion of bodies and the start of contacts with triggers.
//
// Guarantees: every fixed step moves each enabled body once, then reports each pair of enabled
// colliders of which at least one is a trigger, on the step their contact starts, exactly once
// to each side (OnTriggerEnter), however fast either moves: a pair that met anywhere between
// the last pass and this one counts, so nothing thin is passed through within a step. A pair
// stays in contact, unreported, until a pass finds it apart. The same scene and inputs give the
// same contacts in the same order; a collider or object destroyed by one handler receives nothing
// after it, and a freed address re-used by a new collider is never mistaken for the old one.
//
// How: bodies integrate in the order they were enabled (force, gravity, drag, then position; an
// object whose body has outlived its lifetime is destroyed).
// Colliders are then tested pair by pair in the order they were enabled: an exact overlap test
// in world space (sphere-sphere, closest point for sphere-box, 15 separating axes for box-box),
// and for pairs not already in contact a sweep from last pass's pose: a bounding-sphere closest
// approach first, then a fixed-count ternary search on the convex sphere-box distance, or box
// poses no further apart than half the thinner box. Contacts are delivered after all pairs are
// tested, each side checked for life before its call.
//
// Data: the enabled colliders and bodies, each list in enabling order; the pairs touching after
// the last pass, keyed by the colliders' life tokens; and each collider's world shape at the last
// pass, holding its token so the key stays unique while the entry lives.
#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/guard.h"
#include "platform/process_state.h"
#include "platform/snapshot.h"

namespace engine {
namespace {

// A collider in world space: a sphere, or an oriented box given by centre, axes and half sizes.
struct WorldShape {
    bool sphere;
    Vec3 center;
    float radius = 0;
    Vec3 axes[3];
    Vec3 half{0.0f};
};

// Where a collider stood after the last pass. The token is held so that its address cannot be
// handed to a new collider while the entry lives.
struct LastShape {
    std::shared_ptr<LifeToken> token;
    WorldShape shape;
};

struct PhysicsState {
    std::vector<Collider*> colliders;
    std::vector<Body*> bodies;
    // Pairs touching after the last pass, by the colliders' life tokens so that a destroyed and
    // re-used address never looks like an old contact.
    std::set<std::pair<const LifeToken*, const LifeToken*>> touching;
    std::unordered_map<const LifeToken*, LastShape> lastShapes;
};

PhysicsState& State() {
    static PhysicsState state;
    return state;
}

template <typename T>
void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

// Everything comes from the one world matrix: its columns are the object's axes, each as long
// as the object's scale along it. Contacts are found every step for every collider, and walking
// up the hierarchy once more for the rotation and again for the scale tripled the cost.
WorldShape ShapeOf(const Collider& collider) {
    Mat4 world = collider.GetTransform().LocalToWorldMatrix();
    WorldShape shape{};
    shape.center = Vec3(world * Vec4(collider.center, 1.0f));
    Vec3 scale(0.0f);
    for (int i = 0; i < 3; ++i) scale[i] = glm::length(Vec3(world[i]));
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape.sphere = true;
        shape.radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
        return shape;
    }
    auto& box = static_cast<const BoxCollider&>(collider);
    shape.sphere = false;
    for (int i = 0; i < 3; ++i) {
        shape.axes[i] = scale[i] > 0 ? Vec3(world[i]) / scale[i] : Vec3(0.0f);
    }
    shape.half = 0.5f * box.size * scale;
    return shape;
}

bool SphereSphere(const WorldShape& a, const WorldShape& b) {
    float reach = a.radius + b.radius;
    Vec3 d = a.center - b.center;
    return glm::dot(d, d) <= reach * reach;
}

bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
    Vec3 d = sphere.center - box.center;
    Vec3 closest = box.center;
    for (int i = 0; i < 3; ++i) {
        float along = std::clamp(glm::dot(d, box.axes[i]), -box.half[i], box.half[i]);
        closest += along * box.axes[i];
    }
    Vec3 gap = sphere.center - closest;
    return glm::dot(gap, gap) <= sphere.radius * sphere.radius;
}

float ProjectedRadius(const WorldShape& box, const Vec3& axis) {
    float r = 0;
    for (int i = 0; i < 3; ++i) r += box.half[i] * std::fabs(glm::dot(box.axes[i], axis));
    return r;
}

// Separating axis test over the 15 candidate axes of two boxes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    Vec3 d = b.center - a.center;
    auto separated = [&](const Vec3& axis) {
        if (glm::dot(axis, axis) < 1e-8f) return false;
        Vec3 n = glm::normalize(axis);
        return std::fabs(glm::dot(d, n)) > ProjectedRadius(a, n) + ProjectedRadius(b, n);
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(a.axes[i]) || separated(b.axes[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

bool Touch(const WorldShape& a, const WorldShape& b) {
    if (a.sphere && b.sphere) return SphereSphere(a, b);
    if (a.sphere) return SphereBox(a, b);
    if (b.sphere) return SphereBox(b, a);
    return BoxBox(a, b);
}

// A sphere that bounds the shape, for the cheap first look at a sweep.
float BoundingRadius(const WorldShape& shape) {
    return shape.sphere ? shape.radius : glm::length(shape.half);
}

// The least distance between two points that move in straight lines over the step, t in [0, 1].
float ClosestApproach(Vec3 fromA, Vec3 toA, Vec3 fromB, Vec3 toB) {
    Vec3 start = fromA - fromB;
    Vec3 travel = (toA - toB) - start;
    float length2 = glm::dot(travel, travel);
    float t = length2 > 0 ? std::clamp(-glm::dot(start, travel) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(start + t * travel);
}

// The distance from a point to an axis-aligned box around the origin.
float DistanceToBox(Vec3 point, Vec3 half) {
    Vec3 outside = glm::max(glm::abs(point) - half, Vec3(0.0f));
    return glm::length(outside);
}

Vec3 InBoxSpace(const WorldShape& box, Vec3 point) {
    Vec3 d = point - box.center;
    return {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
}

// A sphere's centre seen from the box moves in a straight line between the box's poses at the
// start and the end of the step; the distance to a box is convex along a line, so a fixed
// number of narrowing steps finds its least value, the same on every machine.
bool SweptSphereBox(const WorldShape& sphereFrom, const WorldShape& sphereTo,
                    const WorldShape& boxFrom, const WorldShape& boxTo) {
    Vec3 from = InBoxSpace(boxFrom, sphereFrom.center);
    Vec3 to = InBoxSpace(boxTo, sphereTo.center);
    auto distance = [&](float t) { return DistanceToBox(from + t * (to - from), boxTo.half); };
    float lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        float a = lo + (hi - lo) / 3;
        float b = hi - (hi - lo) / 3;
        if (distance(a) < distance(b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    return distance((lo + hi) / 2) <= sphereTo.radius;
}

// Two boxes are looked at in poses along the way, no further apart than half the thinner box.
bool SweptBoxBox(const WorldShape& aFrom, const WorldShape& aTo, const WorldShape& bFrom,
                 const WorldShape& bTo) {
    Vec3 travel = (aTo.center - aFrom.center) - (bTo.center - bFrom.center);
    float thinnest =
        std::min({aTo.half.x, aTo.half.y, aTo.half.z, bTo.half.x, bTo.half.y, bTo.half.z});
    constexpr int kMostPoses = 64;
    int poses =
        thinnest > 0 ? static_cast<int>(std::ceil(glm::length(travel) / thinnest)) : kMostPoses;
    poses = std::clamp(poses, 1, kMostPoses);
    WorldShape a = aTo, b = bTo;
    for (int i = 1; i < poses; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(poses);
        a.center = glm::mix(aFrom.center, aTo.center, t);
        b.center = glm::mix(bFrom.center, bTo.center, t);
        if (BoxBox(a, b)) return true;
    }
    return false;
}

// Whether two colliders met somewhere between their poses at the last pass and now, so that a
// fast mover cannot pass through a thin one within a step.
bool Swept(const WorldShape& aFrom, const WorldShape& aTo, const WorldShape& bFrom,
           const WorldShape& bTo) {
    float reach = BoundingRadius(aTo) + BoundingRadius(bTo);
    float closest = ClosestApproach(aFrom.center, aTo.center, bFrom.center, bTo.center);
    if (closest > reach) return false;
    if (aTo.sphere && bTo.sphere) return true;
    if (aTo.sphere) return SweptSphereBox(aFrom, aTo, bFrom, bTo);
    if (bTo.sphere) return SweptSphereBox(bFrom, bTo, aFrom, aTo);
    return SweptBoxBox(aFrom, aTo, bFrom, bTo);
}

void DeliverContact(Collider& self, Collider& other) {
    const Ref<Collider> otherAlive = other;
    const Ref<Collider> selfAlive = self;
    ForEachAlive<Component>(self.Object().Components(), [&](Component& listener) {
        if (!otherAlive || !selfAlive) return;
        GuardedHook(listener, "OnTriggerEnter", [&] { listener.OnTriggerEnter(other); });
    });
}

void IntegrateBodies(float dt) {
    std::vector<Body*> bodies = State().bodies;
    for (Body* body : bodies) {
        if (body->Token()->alive) body->Integrate(dt);
    }
}

void FindContacts() {
    PhysicsState& s = State();
    std::vector<Collider*> colliders = s.colliders;
    std::vector<WorldShape> shapes;
    shapes.reserve(colliders.size());
    for (Collider* c : colliders) shapes.push_back(ShapeOf(*c));

    // A collider seen for the first time (just enabled) has no way behind it this step.
    std::vector<const WorldShape*> last;
    last.reserve(colliders.size());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        auto found = s.lastShapes.find(colliders[i]->Token().get());
        last.push_back(found == s.lastShapes.end() ? &shapes[i] : &found->second.shape);
    }

    std::set<std::pair<const LifeToken*, const LifeToken*>> touching;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> started;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            if (!colliders[i]->isTrigger && !colliders[j]->isTrigger) continue;
            const LifeToken* a = colliders[i]->Token().get();
            const LifeToken* b = colliders[j]->Token().get();
            std::pair<const LifeToken*, const LifeToken*> key =
                a < b ? std::pair(a, b) : std::pair(b, a);
            bool touchesNow = Touch(shapes[i], shapes[j]);
            if (touchesNow) touching.insert(key);
            if (s.touching.contains(key)) continue;
            // A pair that met and parted within the step starts and ends its contact there.
            if (touchesNow || Swept(*last[i], shapes[i], *last[j], shapes[j])) {
                started.emplace_back(colliders[i], colliders[j]);
            }
        }
    }
    s.touching = std::move(touching);
    s.lastShapes.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        s.lastShapes.emplace(colliders[i]->Token().get(),
                             LastShape{colliders[i]->Token(), shapes[i]});
    }
    for (auto& [a, b] : started) {
        // Either may have been destroyed by an earlier contact's handler.
        if (a && b) DeliverContact(*a, *b);
        if (a && b) DeliverContact(*b, *a);
    }
}

}  // namespace

void Collider::OnEnable() {
    State().colliders.push_back(this);
}
void Collider::OnDisable() {
    Remove(State().colliders, this);
}
void Collider::OnDestroy() {
    Remove(State().colliders, this);
}

void Body::OnEnable() {
    State().bodies.push_back(this);
}
void Body::OnDisable() {
    Remove(State().bodies, this);
}
void Body::OnDestroy() {
    Remove(State().bodies, this);
}

void Body::Integrate(float dt) {
    velocity += pendingForce_ / mass * dt;
    pendingForce_ = Vec3(0.0f);
    if (useGravity) velocity += Physics::kGravity * dt;
    velocity *= std::max(0.0f, 1.0f - drag * dt);
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + velocity * dt);
    age_ += dt;
    if (lifetime > 0 && age_ >= lifetime) SceneObject::Destroy(&Object());
}

void Physics::Step(float dt) {
    IntegrateBodies(dt);
    FindContacts();
}

bool Physics::Overlaps(const Collider& a, const Collider& b) {
    return Touch(ShapeOf(a), ShapeOf(b));
}

int Physics::ColliderCount() {
    return static_cast<int>(State().colliders.size());
}

void Physics::Reset() {
    State() = PhysicsState{};
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Physics::Reset(); }};
}  // namespace

}  // namespace engine
