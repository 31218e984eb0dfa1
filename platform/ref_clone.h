#pragma once

// How a Ref follows a template copy: the copy records every Ref constructed while it runs and,
// once the whole subtree exists, moves those that pointed into the template onto the copy.

#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;
class Component;

namespace detail {

struct CloneTarget {
    SceneObject* object = nullptr;
    Component* component = nullptr;  // null when the original was the object itself
};

class CloneFixups {
  public:
    using Retarget = void (*)(void* ref, const void* map);
    void Note(void* ref, Retarget retarget) { pending_.push_back({ref, retarget}); }
    void Map(const LifeToken* original, CloneTarget copy) { map_[original] = copy; }
    const CloneTarget* Find(const LifeToken* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : &it->second;
    }
    void Apply() {
        for (auto& [ref, retarget] : pending_) retarget(ref, this);
        pending_.clear();
    }

  private:
    std::vector<std::pair<void*, Retarget>> pending_;
    std::unordered_map<const LifeToken*, CloneTarget> map_;
};

template <typename T>
T* CopyOf(const CloneTarget& target);

}  // namespace detail

template <typename T>
void Ref<T>::NoteForClone() {
    detail::CloneFixups* fixups = detail::ActiveCloneFixups();
    if (!fixups || !token_) return;
    fixups->Note(this, [](void* self, const void* map) {
        auto& ref = *static_cast<Ref<T>*>(self);
        auto* copy = static_cast<const detail::CloneFixups*>(map)->Find(ref.Token());
        if (copy) ref.Retarget(detail::CopyOf<T>(*copy));
    });
}

}  // namespace engine
