#pragma once

#include <string>

// The page's channel object, `window.pipeballChannel`: in a browser, the counterpart of the Java
// side's host activity, with methods of the same names. Both calls throw std::runtime_error with
// the failure's text when the object or the method is missing, or the method throws.
namespace engine::web {

// Calls `method(code, text)`.
void CallChannel(const std::string& method, int code, const std::string& text);
// Calls `method()`, which must answer a boolean.
bool AskChannel(const std::string& method);

}  // namespace engine::web
