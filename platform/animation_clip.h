#pragma once

#include <string>
#include <vector>

#include "platform/tween.h"

namespace engine {

class SceneObject;

// A value over time: keys in time order, eased between neighbours; held before the first key and
// after the last.
struct AnimationCurve {
    struct Key {
        float time;
        float value;
        Ease ease = Ease::Linear;  // how the value moves from the previous key to this one
    };
    std::vector<Key> keys;

    float Evaluate(float time) const;
    float Length() const { return keys.empty() ? 0.0f : keys.back().time; }
};

// What a curve of a clip drives on its object.
enum class AnimatedProperty {
    Scale,  // the uniform local scale
    Alpha,  // the alpha of the object's canvas group (the whole UI subtree)
};

// A clip: curves bound to properties of the animated object or of its children, sampled at a
// time in seconds. Its length is that of its longest curve.
struct AnimationClip {
    struct Binding {
        std::string path;  // child path from the animated object; empty for the object itself
        AnimatedProperty property;
        AnimationCurve curve;
    };
    std::string name;
    std::vector<Binding> bindings;

    float Length() const;
    // Poses `root` as the clip has it at `time`; a binding whose object or canvas group is
    // missing is skipped.
    void Sample(SceneObject& root, float time) const;
};

}  // namespace engine
