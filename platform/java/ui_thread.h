#pragma once

#include <functional>

#include "platform/java/java_object.h"

namespace engine::java {

// Hands `task` to the activity's UI thread through its "runOnUiThread" and returns at once; the
// task runs whenever that thread gets to it. Throws JavaException when the activity refuses.
void RunOnUiThread(const JavaObject& activity, std::function<void()> task);

}  // namespace engine::java
