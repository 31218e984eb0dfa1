#pragma once

namespace engine {

// SIGINT, SIGTERM and SIGHUP ask the app to quit the way its own quit does (the quit hooks run,
// the store is saved) instead of ending the process on the spot. A second one while the first
// is still being handled ends the process at once, for a quit that hangs.
class QuitSignals {
  public:
    // Takes the three signals over; again after anything else (the JVM) has taken them.
    static void Install();
    // The signal that arrived since the last call, or 0; the engine polls it every frame.
    static int Take();
};

}  // namespace engine
