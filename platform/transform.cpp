/*
 * Stores position, rotation and scale relative to the parent and works out world values by
 * climbing the parent chain on each call, so no cached world state can go stale when an ancestor
 * moves. World setters go the other way: they convert into the parent's space and write the local
 * fields. The hierarchy itself lives in the scene objects, so parent, child and path lookups go
 * through the owner, and re-parenting moves the object's owning pointer.
 */
#include "platform/transform.h"

#include "platform/scene_object.h"
#include "platform/world.h"

namespace engine {

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = Quat(glm::radians(degrees));
}

// Scale applies to a point first, then rotation, then translation: with scale 2, no rotation and
// position (1, 0, 0), the local point (1, 0, 0) lands on (3, 0, 0).
Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

Mat4 Transform::LocalToWorldMatrix() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

// Multiplies scales per component and ignores rotation, so the skew of a turned child under an
// unevenly scaled parent is not expressed.
Vec3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& position) {
    Transform* parent = Parent();
    localPosition_ =
        parent ? Vec3(glm::inverse(parent->LocalToWorldMatrix()) * Vec4(position, 1.0f)) : position;
}

// World is parent times local, so local is the parent's inverse times world. Normalising keeps
// rounding errors from building up over repeated turns.
void Transform::SetRotation(const Quat& rotation) {
    Transform* parent = Parent();
    localRotation_ =
        glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0f));
}

// Turns without scaling or moving, so the vector keeps its length.
Vec3 Transform::TransformDirection(const Vec3& local) const {
    return Rotation() * local;
}

// Multiplying the turn on the right applies it about the object's own axes, on the left about the
// world's.
void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    Quat turn = AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::Translate(const Vec3& offset, Space space) {
    if (space == Space::Self) {
        SetPosition(Position() + TransformDirection(offset));
    } else {
        SetPosition(Position() + offset);
    }
}

Transform* Transform::Parent() const {
    SceneObject* parent = owner_->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// World values are read before detaching because they are computed through the old parent.
// DetachChild hands over ownership, which passes on to the new parent or to the world's roots.
void Transform::SetParent(Transform* parent, bool keepWorld) {
    SceneObject& self = *owner_;
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();
    std::unique_ptr<SceneObject> owned;
    if (SceneObject* oldParent = self.parent_) {
        owned = oldParent->DetachChild(&self);
    }
    if (!owned) return;  // roots stay owned by their scene
    if (parent) {
        parent->owner_->AdoptChild(std::move(owned));
    } else {
        World::Get().AddRoot(std::move(owned));
    }
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // Undoes the new parent's scale per component: a world scale of 2 under a parent scaled by
        // 4 becomes a local 0.5.
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.0f);
        localScale_ = scale / parentScale;
    }
}

int Transform::ChildCount() const {
    return static_cast<int>(owner_->Children().size());
}

Transform& Transform::GetChild(int index) const {
    return owner_->Children().at(index)->GetTransform();
}

std::vector<Transform*> Transform::Children() const {
    std::vector<Transform*> children;
    for (SceneObject* child : owner_->Children()) children.push_back(&child->GetTransform());
    return children;
}

// Descends one name per round and takes the first child that matches, without going back to try a
// later sibling of the same name. An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (SceneObject* child : current->owner_->Children()) {
            if (child->Name() == name) {
                next = &child->GetTransform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
