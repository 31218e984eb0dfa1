#pragma once

#include <string>

namespace engine {

// Texts sent to a named method of a named scene object, from any thread (the Java side, the
// script driver). They are queued and delivered on the main thread at the start of the next frame.
class Messages {
  public:
    static void Post(std::string objectName, std::string methodName, std::string text);
    // Main thread: hand every queued message to its receiver through the engine's guard.
    static void DeliverQueued();
    static void Clear();
};

}  // namespace engine
