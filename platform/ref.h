#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class SceneObject;
class Component;
class Transform;

// Shared between a scene object or component and every Ref to it; cleared when it is destroyed.
struct LifeToken {
    bool alive = true;
};

const std::shared_ptr<LifeToken>& TokenOf(const SceneObject* object);
const std::shared_ptr<LifeToken>& TokenOf(const Component* component);
const std::shared_ptr<LifeToken>& TokenOf(const Transform* transform);

// Thrown when an empty reference is used: a wiring the scene forgot, or a target already destroyed.
// The guard around every hook logs it, naming the hook, and the frame goes on.
class MissingReference : public std::logic_error {
  public:
    explicit MissingReference(const std::type_info& target);
};

namespace detail {
// While a template is being copied, every Ref made, assigned, moved or destroyed is followed
// here, so that the references that point inside the template can be pointed at the copy's
// counterparts once the copy is complete. Null while no copy is open.
class CloneFixups;
inline thread_local CloneFixups* openCopy = nullptr;
}  // namespace detail

// A non-owning reference to a scene object, component or transform that reads as empty once its
// target has been destroyed: "absent or destroyed" is a single test.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) token_ = TokenOf(target);
        NoteForClone();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    Ref(const Ref& other) : target_(other.target_), token_(other.token_) { NoteForClone(); }
    Ref(Ref&& other) noexcept : target_(other.target_), token_(std::move(other.token_)) {
        FollowMove(other);
    }
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        token_ = other.token_;
        NoteForClone();
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        target_ = other.target_;
        token_ = std::move(other.token_);
        FollowMove(other);
        return *this;
    }
    ~Ref() { ForgetForClone(); }

    T* Get() const { return token_ && token_->alive ? target_ : nullptr; }
    // Throw MissingReference when empty.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) throw MissingReference(typeid(T));
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    // Used by template copies: point at the copy of the target when the target was copied too.
    void Retarget(T* target) {
        target_ = target;
        token_ = target ? TokenOf(target) : nullptr;
    }
    const LifeToken* Token() const { return token_.get(); }

  private:
    void NoteForClone();
    void FollowMove(Ref& from);
    void ForgetForClone();

    T* target_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine

#include "platform/ref_clone.h"
