/*
 * Keeps C++ handlers in a mutex-guarded table and gives Java only their integer ids. MakeProxy
 * registers a handler and passes its id to the Java factory; calls come back through
 * InvokeNativeHandler with that id, and ReleaseNativeHandler drops the entry.
 */
#include "platform/java/native_proxy.h"

#include <mutex>
#include <unordered_map>

#include "platform/guard.h"
#include "platform/java/exceptions.h"
#include "platform/java/local_frame.h"
#include "platform/java/text.h"
#include "platform/java/vm.h"
#include "platform/log.h"

namespace engine::java {
namespace {

constexpr const char* kProxyClass = "games.pipeball.engine.NativeProxy";

struct Handlers {
    std::mutex mutex;
    int nextId = 1;
    std::unordered_map<int, NativeHandler> byId;
};

Handlers& TheHandlers() {
    static Handlers handlers;
    return handlers;
}

int Register(NativeHandler handler) {
    Handlers& handlers = TheHandlers();
    std::lock_guard lock(handlers.mutex);
    // Ids count up and a released one is not handed out again, so a late call finds no entry
    // rather than another proxy's handler.
    const int id = handlers.nextId++;
    handlers.byId.emplace(id, std::move(handler));
    return id;
}

}  // namespace

JavaObject MakeProxy(std::string_view interfaceName, NativeHandler handler) {
    JNIEnv* env = CurrentEnv();
    LocalFrame frame(env, 8);
    jclass proxyClass = FindClass(env, kProxyClass);
    jmethodID create =
        env->GetStaticMethodID(proxyClass, "create", "(Ljava/lang/String;I)Ljava/lang/Object;");
    ThrowIfPending(env);
    jstring name = NewJavaString(env, interfaceName);
    // Registered before the Java call, which needs the id, but after the name is made, so a
    // failure there leaves no entry behind.
    const int id = Register(std::move(handler));
    jobject proxy = env->CallStaticObjectMethod(proxyClass, create, name, id);
    try {
        ThrowIfPending(env);
    } catch (...) {
        // No proxy came back to release the id later, so the entry is dropped here.
        ReleaseNativeHandler(id);
        throw;
    }
    return JavaObject::FromLocal(env, proxy);
}

void InvokeNativeHandler(int id, std::string_view method) {
    // Copied under the lock and run outside it: a handler that makes or releases a proxy takes the
    // same mutex and would otherwise deadlock.
    NativeHandler handler;
    {
        Handlers& handlers = TheHandlers();
        std::lock_guard lock(handlers.mutex);
        auto found = handlers.byId.find(id);
        if (found != handlers.byId.end()) handler = found->second;
    }
    if (!handler) {
        Log::Error("Java called native handler " + std::to_string(id) + " which is gone");
        return;
    }
    Guarded("Java proxy." + std::string(method), [&] { handler(method); });
}

void ReleaseNativeHandler(int id) {
    Handlers& handlers = TheHandlers();
    std::lock_guard lock(handlers.mutex);
    handlers.byId.erase(id);
}

}  // namespace engine::java
