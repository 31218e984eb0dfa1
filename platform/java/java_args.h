#pragma once

#include <any>
#include <vector>

#include "platform/java/java_object.h"

namespace engine::java {

// Game code passes call arguments as std::any; these are the kinds a Java call accepts: int,
// bool, std::string, const char* and JavaObject. Anything else throws std::invalid_argument.
JavaArg ToJavaArg(const std::any& value);
JavaArgs ToJavaArgs(const std::vector<std::any>& values);

}  // namespace engine::java
