/*
 * Keeps a list of raw listener pointers for each event type, in order of registration, and calls
 * them newest first on dispatch. Removal leaves the type's map entry in place, and dispatch relies
 * on that because listeners may register and unregister while it runs. Since the pointers are not
 * owned, a listener has to leave every type it joined before it is destroyed.
 */
#include "shell/client_event_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/log.h"
#include "platform/type_name.h"

std::string_view ClientEventTypeName(ClientEventType type) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "ReturnGame",     "HidenSetingBtn",         "ShowSettingBtn",        "OpenSettingPanel",
        "OpenEmailPanel", "OpenPrivacyPolicyPanel", "OpenUserAgreementPanel"};
    const auto index = static_cast<std::size_t>(type);
    // A negative value casts to a huge index, so one test covers both ends: 6 gives the last name,
    // while 7 and -1 go on to the number.
    if (index < kNames.size()) return kNames[index];
    // An enumeration prints an unnamed value as its number.
    static thread_local std::string number;
    // The returned view points into this string, so the next unnamed value on the same thread
    // overwrites it; copy the text to keep it.
    number = std::to_string(static_cast<int>(type));
    return number;
}

std::string IClientEventListener::ListenerDisplayText() const {
    return engine::ReadableTypeName(typeid(*this));
}

void ClientEventManager::RegisterClientEventListener(ClientEventType type,
                                                     IClientEventListener* listener) {
    // A list that was just created is empty, so the duplicate search runs only for an existing
    // one.
    auto [entry, created] = _clientEventListener.try_emplace(type);
    std::vector<IClientEventListener*>& listeners = entry->second;
    if (!created && std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) {
        engine::Log::Info("The listener(" + listener->ListenerDisplayText() +
                          ") has been registered for Client Event(" +
                          std::string(ClientEventTypeName(type)) + ").");
        return;
    }
    listeners.push_back(listener);
}

void ClientEventManager::UnRegisterClientEventListener(ClientEventType type,
                                                       IClientEventListener* listener) {
    auto entry = _clientEventListener.find(type);
    if (entry == _clientEventListener.end()) return;
    std::vector<IClientEventListener*>& listeners = entry->second;
    auto found = std::find(listeners.begin(), listeners.end(), listener);
    // The type keeps its list even when it becomes empty.
    if (found != listeners.end()) listeners.erase(found);
}

void ClientEventManager::DispatchClientEvent(ClientEventType type,
                                             const std::vector<std::any>& param) {
    auto entry = _clientEventListener.find(type);
    if (entry == _clientEventListener.end()) return;
    // Walk the listeners present when the dispatch begins, newest first. A listener may remove
    // itself or another one while it is called: removed ones are skipped, and ones registered
    // meanwhile wait for the next dispatch.
    const std::vector<IClientEventListener*> snapshot = entry->second;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // This refers to the live list, not the snapshot: with A, B and C registered, C removing B
        // leads to calls of C and then A.
        const std::vector<IClientEventListener*>& live = entry->second;
        if (std::find(live.begin(), live.end(), *it) == live.end()) continue;
        (*it)->OnClientEventHandler(type, param);
    }
}

const std::vector<IClientEventListener*>* ClientEventManager::Listeners(
    ClientEventType type) const {
    // The result points at the live list, so later changes show through it, and an emptied list is
    // returned rather than null.
    auto entry = _clientEventListener.find(type);
    return entry == _clientEventListener.end() ? nullptr : &entry->second;
}
