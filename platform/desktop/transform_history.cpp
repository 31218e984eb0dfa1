/*
 * Smooths drawn motion between fixed steps. Record runs after each step and shifts every
 * component's last matrix into `previous`; Matrix then blends the two for a frame, or returns the
 * live matrix when blending does not apply.
 */
#include "platform/desktop/transform_history.h"

#include <algorithm>

#include "platform/transform.h"

namespace engine::desktop {
namespace {

struct Pose {
    Vec3 translation;
    Quat rotation;
    Vec3 scale;
};

// Matrices made of translation, rotation and (possibly non-uniform) scale come apart exactly.
Pose Decompose(const Mat4& m) {
    // The columns' lengths are the scale. The floor of 1e-12 avoids dividing by zero when an axis
    // is scaled to nothing.
    Vec3 scale{glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
    glm::mat3 rotation{Vec3(m[0]) / std::max(scale.x, 1e-12f),
                       Vec3(m[1]) / std::max(scale.y, 1e-12f),
                       Vec3(m[2]) / std::max(scale.z, 1e-12f)};
    return {Vec3(m[3]), glm::normalize(glm::quat_cast(rotation)), scale};
}

}  // namespace

Mat4 BlendMatrices(const Mat4& from, const Mat4& to, float alpha) {
    Pose a = Decompose(from);
    Pose b = Decompose(to);
    // Rebuilt as translation * rotation * scale, the order Decompose assumes.
    Mat4 m = glm::translate(Mat4(1.0f), glm::mix(a.translation, b.translation, alpha));
    m *= glm::mat4_cast(glm::slerp(a.rotation, b.rotation, alpha));
    return glm::scale(m, glm::mix(a.scale, b.scale, alpha));
}

void TransformHistory::Record(std::span<const Component* const> components) {
    // Built afresh, so components not passed this time drop out. Find still reads the old entries
    // until the swap. A component seen for the first time gets equal matrices and does not blend.
    std::unordered_map<const Component*, Entry> next;
    next.reserve(components.size());
    for (const Component* component : components) {
        Mat4 now = component->GetTransform().LocalToWorldMatrix();
        const Entry* before = Find(*component);
        next[component] = {component->Token(), before ? before->current : now, now};
    }
    entries_.swap(next);
}

const TransformHistory::Entry* TransformHistory::Find(const Component& component) const {
    auto it = entries_.find(&component);
    // An address can be reused by a new component; the token tells it from the one recorded there.
    if (it == entries_.end() || it->second.token.lock() != component.Token()) return nullptr;
    return &it->second;
}

Mat4 TransformHistory::Matrix(const Component& component, float alpha) const {
    Mat4 now = component.GetTransform().LocalToWorldMatrix();
    const Entry* entry = Find(component);
    // A live matrix that differs from the recorded one was moved since the last step, so it is
    // drawn as it stands.
    if (!entry || entry->current != now || entry->previous == now) return now;
    float jump = glm::length(Vec3(entry->current[3]) - Vec3(entry->previous[3]));
    if (jump > kTeleportDistance) return now;
    // From x = 2 to x = 4, an alpha of 0.25 draws at 2.5.
    return BlendMatrices(entry->previous, entry->current, std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace engine::desktop
