/*
 * Keeps a registry of named event buses, each mapping event names to an ordered chain of handlers.
 * A stored chain is not modified in place: adding or removing builds a changed copy and swaps the
 * shared pointer, so a dispatch walking the old chain is undisturbed. A second map holds handler
 * identities and is what refuses a repeated registration. Resetting at the Game stage destroys the
 * buses, so pointers obtained from the registry must not be kept across it.
 */
#include "shell/event_manager.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/process_state.h"

std::map<std::string, std::unique_ptr<EventManager>>& EventManager::_managers() {
    static std::map<std::string, std::unique_ptr<EventManager>> managers = [] {
        std::map<std::string, std::unique_ptr<EventManager>> initial;
        initial[DEFAULT] = std::make_unique<EventManager>();
        return initial;
    }();
    return managers;
}

void EventManager::ResetAll() {
    _managers().clear();
    _managers()[DEFAULT] = std::make_unique<EventManager>();
    // The cached pointer refers to a bus that clear() has destroyed; nulling it makes the next
    // Instance() look up the new default.
    _defaultManager = nullptr;
}

EventManager* EventManager::Instance() {
    if (!_defaultManager) _defaultManager = Get();
    return _defaultManager;
}

EventManager* EventManager::Get(const std::string& name) {
    auto& managers = _managers();
    if (name.empty() || name == DEFAULT) return managers[DEFAULT].get();
    // For an unseen name operator[] inserts an empty pointer, which is filled through this
    // reference.
    std::unique_ptr<EventManager>& stored = managers[name];
    if (!stored) stored = std::make_unique<EventManager>();
    return stored.get();
}

void EventManager::AddEventListener(const std::string& type, const EventHandlerDelegate& listener) {
    if (type.empty()) return;
    if (HasEventListener(listener)) {
        engine::Log::Error("CSEvent重复侦听");
        return;
    }
    _handlers[listener.Id()] = 1;
    auto chain = std::make_shared<std::vector<EventHandlerDelegate>>();
    if (auto old = _listerners.find(type); old != _listerners.end()) *chain = *old->second;
    chain->push_back(listener);
    _listerners[type] = std::move(chain);
}

void EventManager::RemoveEventListener(const std::string& type,
                                       const EventHandlerDelegate& listener) {
    if (type.empty()) return;
    if (auto old = _listerners.find(type); old != _listerners.end()) {
        auto chain = std::make_shared<std::vector<EventHandlerDelegate>>(*old->second);
        auto last = std::find(chain->rbegin(), chain->rend(), listener);
        // A reverse iterator's base() lies one element further on, hence the next(): in [A, B, C],
        // removing B has last.base() at C and next(last).base() at B.
        if (last != chain->rend()) chain->erase(std::next(last).base());
        if (chain->empty()) {
            // HasEventListener(type) tests only that the key exists, so an empty chain must not
            // stay in the map.
            _listerners.erase(old);
        } else {
            old->second = std::move(chain);
        }
    }
    _handlers.erase(listener.Id());
}

void EventManager::DispatchEvent(const std::string& type, const std::any& param) {
    if (type.empty()) return;
    auto found = _listerners.find(type);
    if (found == _listerners.end()) return;
    // Handlers added or removed by a handler take effect from the next dispatch.
    const Chain chain = found->second;
    // The local share keeps this vector alive even when a handler removes the last listener or
    // clears the chains.
    for (const EventHandlerDelegate& handler : *chain) handler(param);
}

bool EventManager::HasEventListener(const std::string& type) const {
    return !type.empty() && _listerners.contains(type);
}

bool EventManager::HasEventListener(const EventHandlerDelegate& listener) const {
    return _handlers.contains(listener.Id());
}

void EventManager::Destory() {
    _listerners.clear();
}

namespace {
const engine::ProcessState::Registration kReset{engine::ProcessState::Stage::Game,
                                                [] { EventManager::ResetAll(); }};
}  // namespace
