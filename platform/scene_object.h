#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace engine {

class Scene;

namespace detail {
// One address per component type, a cheap key to remember look-ups by.
template <typename T>
inline constexpr char kTypeKey = 0;
}  // namespace detail

// A named node of a scene: an active flag, a tag, a transform, children and components.
// Objects are owned by their parent, roots by their scene; everything else holds Refs.
class SceneObject {
  public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    SceneObject* Parent() const { return parent_; }
    // The path of names from the root, "Canvas/HomePanel/PlayButton".
    std::string Path() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // The first component that is a T. The UI asks this of every element every frame, so each
    // object remembers its answers by type (found or not) until a component is added.
    template <typename T>
    T* GetComponent() const {
        const void* key = &detail::kTypeKey<T>;
        for (const auto& [asked, answer] : lookups_) {
            if (asked == key) return static_cast<T*>(answer);
        }
        T* found = nullptr;
        for (const auto& component : components_) {
            if ((found = dynamic_cast<T*>(component.get()))) break;
        }
        lookups_.emplace_back(key, found);
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // A new object in the active scene (under `parent` when given).
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // A copy of a template's whole subtree with every component and field value. The copy is a
    // child of `parent`, or a root of the active scene.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const SceneObject& original, const Vec3& position,
                                    const Quat& rotation = IdentityRotation());
    template <typename T>
    requires std::is_base_of_v<Component, T>
    static T& Instantiate(const T& original, SceneObject* parent = nullptr) {
        return *Instantiate(original.Object(), parent).template GetComponentAt<T>(original);
    }
    // Removed at the end of the frame; from now on it takes no part and Refs to it read empty.
    static void Destroy(SceneObject* object);
    // Survives scene loads (the whole root it belongs to).
    static void KeepAcrossScenes(SceneObject* object);
    // An active object by name, searched in every loaded root; null when none.
    static SceneObject* Find(std::string_view name);

    bool IsTemplate() const { return isTemplate_; }
    bool IsDestroyed() const { return destroyed_; }
    bool IsLive() const { return live_; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

    // Children in order, including inactive ones, without those already destroyed.
    std::vector<SceneObject*> Children() const;
    // The same walk without making a list, for walks that neither add nor remove children (the
    // drawing, searches, marking a subtree).
    template <typename Visit>
    void ForEachChild(Visit&& visit) const {
        for (const auto& child : children_) {
            if (!child->destroyed_) visit(*child);
        }
    }

  private:
    friend class Transform;
    friend class World;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    void AdoptChild(std::unique_ptr<SceneObject> child, int index = -1);
    std::unique_ptr<SceneObject> CloneTree(detail::CloneFixups& fixups) const;
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);

    // The copy of `original`'s component in this copy of its object.
    template <typename T>
    T* GetComponentAt(const T& original) const {
        const auto& theirs = original.Object().components_;
        for (std::size_t i = 0; i < theirs.size(); ++i) {
            if (theirs[i].get() == &original) return static_cast<T*>(components_[i].get());
        }
        return nullptr;
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children_) {
            if (!child->destroyed_) child->CollectInChildren<T>(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    bool destroyed_ = false;
    bool live_ = false;  // part of the running world: hooks are called
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers: the type asked for and the component found, or null.
    mutable std::vector<std::pair<const void*, void*>> lookups_;
    std::shared_ptr<LifeToken> token_;
};

template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

namespace detail {
template <typename T>
T* CopyOf(const CloneTarget& target) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return target.object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &target.object->GetTransform();
    } else {
        return dynamic_cast<T*>(target.component);
    }
}
}  // namespace detail

}  // namespace engine
