/*
 * Converts std::any values to JavaArg by trying each accepted type in turn; std::any_cast matches
 * the exact stored type, so a long, a float or a std::string_view reaches the throw instead of
 * being converted.
 */
#include "platform/java/java_args.h"

#include <stdexcept>
#include <string>

namespace engine::java {

JavaArg ToJavaArg(const std::any& value) {
    if (const auto* number = std::any_cast<int>(&value)) return *number;
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    // A literal put into a std::any is stored as a const char*; the copy frees the argument from
    // that pointer.
    if (const auto* literal = std::any_cast<const char*>(&value)) return std::string(*literal);
    if (const auto* object = std::any_cast<JavaObject>(&value)) return *object;
    throw std::invalid_argument(std::string("a Java call cannot take an argument of type ") +
                                value.type().name());
}

JavaArgs ToJavaArgs(const std::vector<std::any>& values) {
    JavaArgs args;
    args.reserve(values.size());
    for (const auto& value : values) args.push_back(ToJavaArg(value));
    return args;
}

}  // namespace engine::java
