/*
 * Takes the name from the object's dynamic type, so a derived listener reports its own class.
 */
#include "shell/i_client_event_listener.h"

#include "platform/type_name.h"

std::string IClientEventListener::ListenerDisplayText() const {
    return engine::ReadableTypeName(typeid(*this));
}
