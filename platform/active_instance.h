#pragma once

#include "platform/process_state.h"
#include "platform/ref.h"

namespace engine {

// The one instance of a component class that the game reaches through the class
// (`GameManager::instance->...`). The component sets it (`instance = this`), typically when it is
// created; it reads empty once that component is destroyed and after a process reset. Using it
// while empty throws MissingReference, which the guard around the calling hook reports.
template <typename T>
class ActiveInstance {
  public:
    ActiveInstance() {
        ProcessState::Register(ProcessState::Stage::Game, [this] { current_ = nullptr; });
    }
    ActiveInstance(const ActiveInstance&) = delete;
    ActiveInstance& operator=(const ActiveInstance&) = delete;

    ActiveInstance& operator=(T* component) {
        current_ = component;
        return *this;
    }

    T* Get() const { return current_.Get(); }
    T* operator->() const { return current_.operator->(); }
    T& operator*() const { return *current_; }
    explicit operator bool() const { return static_cast<bool>(current_); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    Ref<T> current_;
};

}  // namespace engine
