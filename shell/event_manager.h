#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/event_handler_delegate.h"

// The string-keyed event bus: event names mapped to chains of handlers, plus a registry of named
// buses with the default one under "Default".
class EventManager {
  public:
    static constexpr const char* DEFAULT = "Default";

    // The default bus.
    static EventManager* Instance();
    // The bus of that name, created on first use; an empty name or "Default" is the default bus.
    static EventManager* Get(const std::string& name = {});
    // Forgets every bus and its chains and handlers, as at start-up.
    static void ResetAll();

    // A handler registered under any name is refused with "CSEvent重复侦听" on the error log.
    void AddEventListener(const std::string& type, const EventHandlerDelegate& listener);
    void RemoveEventListener(const std::string& type, const EventHandlerDelegate& listener);
    // Calls the chain stored when the dispatch begins, in order of addition.
    void DispatchEvent(const std::string& type, const std::any& param);
    bool HasEventListener(const std::string& type) const;
    bool HasEventListener(const EventHandlerDelegate& listener) const;
    // Forgets every chain; the set of registered handlers is kept.
    void Destory();

    EventManager() = default;

  private:
    using Chain = std::shared_ptr<const std::vector<EventHandlerDelegate>>;

    static std::map<std::string, std::unique_ptr<EventManager>>& _managers();
    static inline EventManager* _defaultManager = nullptr;

    std::map<std::string, Chain> _listerners;
    std::map<EventHandlerDelegate::Identity, int> _handlers;
};
