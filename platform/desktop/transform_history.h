#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "platform/component.h"
#include "platform/math.h"

namespace engine::desktop {

// Where drawn objects stood after the last two fixed steps, so that frames drawn between steps
// can show them part of the way from one to the other. Motion made outside fixed steps (in frame
// hooks, tweens, a freshly spawned object) is drawn as it is: interpolation never hides a move.
class TransformHistory {
  public:
    // A jump longer than this within one fixed step is a teleport (a recycled tube segment), drawn
    // at once rather than swept across the screen.
    static constexpr float kTeleportDistance = 8.0f;

    // After every fixed step, with every object that is drawn.
    void Record(std::span<const Component* const> components);
    // The world matrix to draw `component` with, `alpha` (0..1) of the way from the previous
    // fixed step to the last one.
    Mat4 Matrix(const Component& component, float alpha) const;
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        std::weak_ptr<LifeToken> token;
        Mat4 previous;
        Mat4 current;
    };
    const Entry* Find(const Component& component) const;

    std::unordered_map<const Component*, Entry> entries_;
};

// Translation, rotation and scale blended separately between two world matrices.
Mat4 BlendMatrices(const Mat4& from, const Mat4& to, float alpha);

}  // namespace engine::desktop
