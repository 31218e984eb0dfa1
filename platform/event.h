#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ref.h"

namespace engine {

// A multicast callback. Listeners are called in the order they were added. A raise calls the
// listeners present when it starts, skipping any removed meanwhile, and holds each handler while
// it runs: a listener may add or remove listeners, destroy objects, or destroy the object that
// holds the event itself. A listener added with an owner (a component or a scene object) is
// dropped once its owner is destroyed, so a handler that calls into the owner never outlives it.
// The optional label says what a listener does, for tools such as the control listing.
template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Event() = default;
    // A copy (a template's event spawned with it) has listeners of its own.
    Event(const Event& other) : nextHandle_(other.nextHandle_) {
        for (const auto& listener : other.listeners_) {
            if (listener->Live()) listeners_.push_back(std::make_shared<Listener>(*listener));
        }
    }
    Event& operator=(const Event& other) {
        if (this != &other) *this = Event(other);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Handle Add(Handler handler, std::string label = {}) {
        return Insert(std::move(handler), std::move(label), nullptr);
    }
    // Tied to the owner's life.
    template <typename Owner>
    requires requires(const Owner* owner) { TokenOf(owner); }
    Handle Add(const Owner& owner, Handler handler, std::string label = {}) {
        return Insert(std::move(handler), std::move(label), TokenOf(&owner));
    }

    void Remove(Handle handle) {
        for (auto& listener : listeners_) {
            if (listener->handle == handle) listener->removed = true;
        }
        Prune();
    }

    void Clear() {
        for (auto& listener : listeners_) listener->removed = true;
        listeners_.clear();
    }

    void Raise(Args... args) {
        Prune();
        const std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (listener->Live()) listener->handler(args...);
        }
    }

    bool Empty() const {
        for (const auto& listener : listeners_) {
            if (listener->Live()) return false;
        }
        return true;
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& listener : listeners_) {
            if (listener->Live()) labels.push_back(listener->label);
        }
        return labels;
    }

  private:
    struct Listener {
        Handle handle;
        Handler handler;
        std::string label;
        std::shared_ptr<LifeToken> owner;  // null: no owner
        bool removed = false;

        bool Live() const { return !removed && (!owner || owner->alive); }
    };

    Handle Insert(Handler handler, std::string label, std::shared_ptr<LifeToken> owner) {
        Prune();
        Handle handle = nextHandle_++;
        listeners_.push_back(std::make_shared<Listener>(
            Listener{handle, std::move(handler), std::move(label), std::move(owner)}));
        return handle;
    }

    // Drops removed listeners and those whose owner is gone, releasing what their handlers hold.
    void Prune() {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->Live(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    Handle nextHandle_ = 1;
};

}  // namespace engine
