/*
 * Carries text messages, addressed by object and method name, from the threads that post them to
 * components of scene objects. Post only queues; DeliverQueued takes the whole queue as one batch,
 * shows it to the replay session and then delivers it in order. What a receiver posts meanwhile
 * waits for the next DeliverQueued.
 */
#include "platform/messages.h"

#include <deque>
#include <mutex>
#include <vector>

#include "platform/guard.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/replay_session.h"
#include "platform/scene_object.h"
#include "platform/snapshot.h"

namespace engine {
namespace {

using Message = ReplayMessage;

struct Queue {
    std::mutex mutex;
    std::deque<Message> messages;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// The object is looked up now, not when the message was posted, and several of its components may
// handle the same text.
void Deliver(const Message& message) {
    SceneObject* receiver = SceneObject::Find(message.object);
    if (!receiver) {
        Log::Error("message to missing object \"" + message.object + "\" dropped");
        return;
    }
    bool handled = false;
    ForEachAlive<Component>(receiver->Components(), [&](Component& component) {
        const auto* found = component.FindMethod(message.method);
        if (!found) return;
        // Set before the call, so a method that fails still counts as found.
        handled = true;
        // A copy: the method may expose another under its own name, replacing itself.
        auto method = *found;
        GuardedHook(component, message.method, [&] { method(message.text); });
    });
    if (!handled) {
        Log::Error("object \"" + message.object + "\" has no method \"" + message.method + "\"");
    }
}

}  // namespace

void Messages::Post(std::string objectName, std::string methodName, std::string text) {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().messages.push_back({std::move(objectName), std::move(methodName), std::move(text)});
}

void Messages::DeliverQueued() {
    std::vector<Message> batch;
    {
        // Released before delivery: the mutex is not recursive, and a receiver may call Post.
        std::lock_guard lock(TheQueue().mutex);
        batch.assign(std::make_move_iterator(TheQueue().messages.begin()),
                     std::make_move_iterator(TheQueue().messages.end()));
        TheQueue().messages.clear();
    }
    ReplaySession::Delivering(batch);
    for (const Message& message : batch) Deliver(message);
}

// A batch that DeliverQueued has already taken is still delivered.
void Messages::Clear() {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().messages.clear();
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Messages::Clear(); }};
}  // namespace

}  // namespace engine
