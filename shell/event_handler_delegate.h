#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <tuple>
#include <typeindex>
#include <utility>

// A handler of the string-keyed bus: a method of a target object taking one untyped argument.
// Two handlers are equal when they name the same object and the same method, so a handler built
// anew for them removes the one registered earlier.
class EventHandlerDelegate {
  public:
    // What equality compares: the target's address, the method's type and the method pointer.
    struct Identity {
        const void* target;
        std::type_index methodType;
        std::array<unsigned char, 2 * sizeof(void*)> method;
        bool operator==(const Identity&) const = default;
        // Spelled out: the web build's C++ library orders neither type_index nor array by <=>.
        bool operator<(const Identity& other) const {
            return std::tie(target, methodType, method) <
                   std::tie(other.target, other.methodType, other.method);
        }
    };

    template <typename T>
    EventHandlerDelegate(T* target, void (T::*method)(const std::any&))
        : identity_{target, std::type_index(typeid(method)), {}},
          call_([target, method](const std::any& param) { (target->*method)(param); }) {
        static_assert(sizeof(method) <= sizeof(identity_.method));
        std::memcpy(identity_.method.data(), &method, sizeof(method));
    }

    void operator()(const std::any& param) const { call_(param); }
    const Identity& Id() const { return identity_; }
    bool operator==(const EventHandlerDelegate& other) const {
        return identity_ == other.identity_;
    }

  private:
    Identity identity_;
    std::function<void(const std::any&)> call_;
};
