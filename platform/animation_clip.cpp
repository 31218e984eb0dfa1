/*
 * Turns a time into a pose: Sample finds each binding's target, evaluates its curve and writes the
 * value straight onto the object. No playback position is kept here, so times may be sampled in
 * any order. Bindings apply in list order, so of two that drive the same property of one object
 * the later wins.
 */
#include "platform/animation_clip.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/ui/canvas_group.h"

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // The first key at or after the time closes the segment. With linear keys (0 s, 1) and
        // (0.5 s, 2), time 0.25 gives t = 0.5 and the value 1.5.
        if (time > to.time) continue;
        const float span = to.time - from.time;
        const float t = span > 0 ? (time - from.time) / span : 1.0f;
        return from.value + (to.value - from.value) * ApplyEase(to.ease, t);
    }
    return keys.back().value;
}

float AnimationClip::Length() const {
    float length = 0.0f;
    for (const Binding& binding : bindings) length = std::max(length, binding.curve.Length());
    return length;
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const Binding& binding : bindings) {
        SceneObject* target = &root;
        if (!binding.path.empty()) {
            Transform* child = root.GetTransform().Find(binding.path);
            if (!child) continue;
            target = &child->Object();
        }
        const float value = binding.curve.Evaluate(time);
        switch (binding.property) {
            case AnimatedProperty::Scale:
                target->GetTransform().SetLocalScale(Vec3(value));
                break;
            case AnimatedProperty::Alpha:
                if (auto* group = target->GetComponent<CanvasGroup>()) group->alpha = value;
                break;
        }
    }
}

}  // namespace engine
