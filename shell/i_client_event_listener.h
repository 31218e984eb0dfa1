#pragma once

#include <any>
#include <string>
#include <vector>

#include "shell/client_event_type.h"

// Something that hears typed client events. One object registered for several types hears all of
// them here and tells them apart by `type`.
class IClientEventListener {
  public:
    virtual ~IClientEventListener() = default;
    virtual void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) = 0;
    // How the listener names itself in diagnostics; its class name unless it says otherwise.
    virtual std::string ListenerDisplayText() const;
};
