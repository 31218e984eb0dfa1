#pragma once

#include <functional>
#include <string_view>

#include "platform/java/java_object.h"

namespace engine::java {

// Runs with the name of the interface method Java called, on the Java thread that called it.
using NativeHandler = std::function<void(std::string_view method)>;

// A Java object implementing the interface `interfaceName` ("java.lang.Runnable",
// "android.app.DatePickerDialog$OnDateSetListener") whose methods all run `handler`. Arguments
// are not passed on and the methods return nothing. The handler lives until Java collects the
// object. An exception from the handler is written to the engine's error log.
JavaObject MakeProxy(std::string_view interfaceName, NativeHandler handler);

// Called by the Java side of the proxies (NativeBridge's natives).
void InvokeNativeHandler(int id, std::string_view method);
void ReleaseNativeHandler(int id);

}  // namespace engine::java
