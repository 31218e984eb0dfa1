#pragma once

// The client-event bus: its typed events, the interface of what hears them, and the bus itself.

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/global_object.h"

// The typed events of the client-event bus; the values are fixed.
enum class ClientEventType : int {
    ReturnGame = 0,
    HidenSetingBtn = 1,
    ShowSettingBtn = 2,
    OpenSettingPanel = 3,
    OpenEmailPanel = 4,
    OpenPrivacyPolicyPanel = 5,
    OpenUserAgreementPanel = 6,
};

// The event's name as written above ("OpenSettingPanel"); its number for a value outside the list.
std::string_view ClientEventTypeName(ClientEventType type);

// Something that hears typed client events. One object registered for several types hears all of
// them here and tells them apart by `type`.
class IClientEventListener {
  public:
    virtual ~IClientEventListener() = default;
    virtual void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) = 0;
    // How the listener names itself in diagnostics; its class name unless it says otherwise.
    virtual std::string ListenerDisplayText() const;
};

// The typed client-event bus. Reached as GlobalObject<ClientEventManager>::Instance(). It does not
// own its listeners: each one unregisters itself before it goes away.
class ClientEventManager : public GlobalObject<ClientEventManager> {
  public:
    // A listener already registered for the type is reported on the info log and not added again.
    void RegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    // Newest listener first.
    void DispatchClientEvent(ClientEventType type, const std::vector<std::any>& param);

    // The listeners of a type in order of registration; null when the type never had one.
    const std::vector<IClientEventListener*>* Listeners(ClientEventType type) const;

  private:
    friend class GlobalObject<ClientEventManager>;
    ClientEventManager() = default;

    std::map<ClientEventType, std::vector<IClientEventListener*>> _clientEventListener;
};
