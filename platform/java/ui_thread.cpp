/*
 * Wraps a C++ task in a java.lang.Runnable proxy, which owns the task, and passes it to the
 * activity's runOnUiThread.
 */
#include "platform/java/ui_thread.h"

#include "platform/java/native_proxy.h"

namespace engine::java {

void RunOnUiThread(const JavaObject& activity, std::function<void()> task) {
    JavaObject runnable =
        MakeProxy("java.lang.Runnable", [task = std::move(task)](std::string_view) { task(); });
    activity.Call("runOnUiThread", {runnable});
}

}  // namespace engine::java
