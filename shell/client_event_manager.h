#pragma once

#include <any>
#include <map>
#include <vector>

#include "shell/client_event_type.h"
#include "shell/global_object.h"
#include "shell/i_client_event_listener.h"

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
