#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback. Listeners are called in the order they were added; a listener may add or
// remove listeners while the event is being raised (removed ones are skipped, added ones wait for
// the next raise). The optional label says what a listener does, for tools such as the control
// listing.
template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Handle Add(Handler handler, std::string label = {}) {
        Handle handle = nextHandle_++;
        listeners_.push_back({handle, std::move(handler), std::move(label)});
        return handle;
    }

    void Remove(Handle handle) {
        for (auto& listener : listeners_) {
            if (listener.handle == handle) listener.handler = nullptr;
        }
        if (raising_ == 0) Compact();
    }

    void Clear() {
        for (auto& listener : listeners_) listener.handler = nullptr;
        if (raising_ == 0) Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copy: the handler may remove itself, which must not destroy it mid-call.
            Handler handler = listeners_[i].handler;
            if (handler) handler(args...);
        }
        if (--raising_ == 0) Compact();
    }

    bool Empty() const {
        for (const auto& listener : listeners_) {
            if (listener.handler) return false;
        }
        return true;
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& listener : listeners_) {
            if (listener.handler) labels.push_back(listener.label);
        }
        return labels;
    }

  private:
    struct Listener {
        Handle handle;
        Handler handler;
        std::string label;
    };

    void Compact() {
        std::erase_if(listeners_, [](const Listener& l) { return !l.handler; });
    }

    std::vector<Listener> listeners_;
    Handle nextHandle_ = 1;
    int raising_ = 0;
};

}  // namespace engine
