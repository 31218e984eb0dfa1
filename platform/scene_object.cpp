/*
 * Builds, copies and links the nodes of the object tree, and passes changes that affect running
 * objects to the world. Each parent owns its children through unique pointers, while the parent
 * link is a plain pointer that adopting and detaching keep in step. New objects and copies are
 * first placed in the tree and then made live, unless their parent is not live or is destroyed.
 * Copying goes through CopyTree, which clones the subtree and afterwards redirects references
 * inside it to the new parts.
 */
#include "platform/scene_object.h"

#include <algorithm>

#include "platform/world.h"

namespace engine {
const std::shared_ptr<LifeToken>& TokenOf(const SceneObject* object) {
    return object->Token();
}
// A transform has no token of its own and borrows its object's, so a Ref to it empties together
// with the object.
const std::shared_ptr<LifeToken>& TokenOf(const Transform* transform) {
    return transform->Object().Token();
}

SceneObject::SceneObject(std::string name)
    : name_(std::move(name)), transform_(*this), token_(std::make_shared<LifeToken>()) {}

SceneObject::~SceneObject() {
    // Refs share ownership of the token, so they can still read this flag after the object's
    // memory is gone.
    token_->alive = false;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return !destroyed_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The world is told only when the effective state changes. Under an inactive parent the flag
    // is stored silently and takes effect once the parent is active.
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (parentActive) World::Get().OnActiveChanged(*this, active);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set before the world hears of the component, so that code reached from there
    // can already use its object.
    component->object_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    lookups_.clear();  // a type not found before may be this one
    World::Get().OnComponentAdded(added);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->destroyed_) children.push_back(child.get());
    }
    return children;
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    // Null means the object is not a direct child. Otherwise the caller becomes the owner, and
    // dropping the result would free the whole subtree.
    if (it == children_.end()) return nullptr;
    std::unique_ptr<SceneObject> detached = std::move(*it);
    children_.erase(it);
    detached->parent_ = nullptr;
    return detached;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
    child->parent_ = this;
    // With three children, index 1 inserts before the second, while -1 or 3 appends.
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

// Builds the copy without telling the world: components are stored directly instead of through
// Attach. The template, destroyed and live flags are not copied, so the copy starts with all three
// false even when the original is a template.
std::unique_ptr<SceneObject> SceneObject::CloneTree(detail::CloneFixups& fixups) const {
    auto copy = std::make_unique<SceneObject>(name_);
    copy->tag_ = tag_;
    copy->activeSelf_ = activeSelf_;
    copy->transform_.SetLocalPosition(transform_.LocalPosition());
    copy->transform_.SetLocalRotation(transform_.LocalRotation());
    copy->transform_.SetLocalScale(transform_.LocalScale());
    // Records which copy stands for which original, keyed by life token. A reference whose target
    // has no entry lies outside the subtree and keeps pointing where it did.
    fixups.Map(token_.get(), {copy.get(), nullptr});
    for (const auto& component : components_) {
        std::unique_ptr<Component> cloned = component->Clone();
        cloned->object_ = copy.get();
        fixups.Map(component->Token().get(), {copy.get(), cloned.get()});
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        auto childCopy = child->CloneTree(fixups);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject& created = *object;
    if (parent) {
        parent->AdoptChild(std::move(object));
        // Under a parent that is not live, such as a template or an object of a scene still being
        // built, the new object stays dormant.
        if (parent->live_ && !parent->destroyed_) World::Get().MakeLive(created);
    } else {
        World::Get().AddRoot(std::move(object));
        World::Get().MakeLive(created);
    }
    return created;
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(const SceneObject& original) {
    detail::CloneFixups fixups;
    std::unique_ptr<SceneObject> copy = original.CloneTree(fixups);
    // Closing stops the tracking of further Refs before the noted ones are walked. Applying has to
    // wait for the complete tree, since an early component may refer to a child that is cloned
    // later.
    fixups.Close();
    fixups.Apply();
    return copy;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = CopyTree(original);
    SceneObject& spawned = *copy;
    if (parent) {
        parent->AdoptChild(std::move(copy));
        if (parent->live_ && !parent->destroyed_) World::Get().MakeLive(spawned);
    } else {
        World::Get().AddRoot(std::move(copy));
        World::Get().MakeLive(spawned);
    }
    return spawned;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, const Vec3& position,
                                      const Quat& rotation) {
    std::unique_ptr<SceneObject> copy = CopyTree(original);
    // Placed before it goes live, so that its creation hooks already see where it is.
    copy->transform_.SetLocalPosition(position);
    copy->transform_.SetLocalRotation(rotation);
    SceneObject& spawned = *copy;
    World::Get().AddRoot(std::move(copy));
    World::Get().MakeLive(spawned);
    return spawned;
}

void SceneObject::Destroy(SceneObject* object) {
    if (object) World::Get().Destroy(*object);
}

void SceneObject::KeepAcrossScenes(SceneObject* object) {
    if (object) World::Get().KeepAcrossScenes(*object);
}

SceneObject* SceneObject::Find(std::string_view name) {
    return World::Get().Find(name);
}

}  // namespace engine
