#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"

namespace engine {

class SceneObject;

enum class Space { Self, World };

// Position, rotation and scale of a scene object relative to its parent, and the way to its
// parent and children.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    SceneObject& Object() const { return *owner_; }

    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& position) { localPosition_ = position; }
    void SetLocalRotation(const Quat& rotation) { localRotation_ = glm::normalize(rotation); }
    void SetLocalScale(const Vec3& scale) { localScale_ = scale; }
    void SetLocalEulerAngles(const Vec3& degrees);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 TransformDirection(const Vec3& local) const;

    // Turns about an axis of its own (Self) or of the world (World) through its own position.
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    // Turns position and orientation together about a world axis through a world point.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void Translate(const Vec3& offset, Space space = Space::Self);

    Transform* Parent() const;
    // Re-parents; the world position, rotation and scale are kept when `keepWorld` is set.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    std::vector<Transform*> Children() const;
    // A child by path of names ("Panel/Image/BtnReturn"), active or not; null when missing.
    Transform* Find(std::string_view path) const;

  private:
    SceneObject* owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = IdentityRotation();
    Vec3 localScale_{1.0f};
};

}  // namespace engine
