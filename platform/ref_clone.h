#pragma once

// How a Ref follows a template copy. While the copy is open, every Ref that is made or assigned
// with a target is noted by its address, a moved Ref's note moves with it and a destroyed Ref's
// note is dropped, so however a component copies its references (in vectors that grow, arrays,
// optionals, structs, maps, callbacks) the notes name exactly the Refs that exist when the copy is
// complete. Those that point into the template are then moved onto the copy's counterparts.

#include <unordered_map>

namespace engine {

class SceneObject;
class Component;

namespace detail {

struct CloneTarget {
    SceneObject* object = nullptr;
    Component* component = nullptr;  // null when the original was the object itself
};

// One copy of a template, open from construction until Close() (or destruction). Copies may
// nest (a component's copy that spawns); each Ref is noted by the innermost and followed by all.
class CloneFixups {
  public:
    using Retarget = void (*)(void* ref, const CloneFixups& copy);

    CloneFixups() : outer_(openCopy) { openCopy = this; }
    ~CloneFixups() { Close(); }
    CloneFixups(const CloneFixups&) = delete;
    CloneFixups& operator=(const CloneFixups&) = delete;

    void Close() {
        if (open_) openCopy = outer_;
        open_ = false;
    }

    void Note(void* ref, Retarget retarget) { pending_[ref] = retarget; }
    void Forget(void* ref) {
        for (CloneFixups* copy = this; copy; copy = copy->outer_) copy->pending_.erase(ref);
    }

    void Map(const LifeToken* original, CloneTarget copy) { map_[original] = copy; }
    const CloneTarget* Find(const LifeToken* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : &it->second;
    }
    // Points every noted Ref that names a part of the template at the copy's part.
    void Apply() {
        for (auto& [ref, retarget] : pending_) retarget(ref, *this);
        pending_.clear();
    }

  private:
    CloneFixups* outer_;
    bool open_ = true;
    std::unordered_map<void*, Retarget> pending_;
    std::unordered_map<const LifeToken*, CloneTarget> map_;
};

template <typename T>
T* CopyOf(const CloneTarget& target);

}  // namespace detail

template <typename T>
void Ref<T>::NoteForClone() {
    detail::CloneFixups* copy = detail::openCopy;
    if (!copy) return;
    if (!token_) {
        copy->Forget(this);  // assigned empty: nothing to point elsewhere
        return;
    }
    copy->Note(this, [](void* self, const detail::CloneFixups& fixups) {
        auto& ref = *static_cast<Ref<T>*>(self);
        if (auto* counterpart = fixups.Find(ref.Token())) {
            ref.Retarget(detail::CopyOf<T>(*counterpart));
        }
    });
}

template <typename T>
void Ref<T>::FollowMove(Ref& from) {
    if (!detail::openCopy) return;
    detail::openCopy->Forget(&from);
    NoteForClone();
}

template <typename T>
void Ref<T>::ForgetForClone() {
    if (detail::openCopy) detail::openCopy->Forget(this);
}

}  // namespace engine
