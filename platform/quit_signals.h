#pragma once

namespace engine {

// SIGINT, SIGTERM and SIGHUP ask the app to quit the way its own quit does (the quit hooks run,
// the store is saved) instead of ending the process on the spot, once the main loop polls them.
// Before that, and for a second one while the first is still being handled (a quit that
// hangs), they end the process at once.
class QuitSignals {
  public:
    // Takes the three signals over; again after anything else (the JVM) has taken them.
    static void Install();
    // From here on the main loop polls: a signal asks for a quit instead of ending the process.
    static void StartPolling();
    // The signal that arrived since the last call, or 0; the engine polls it every frame.
    static int Take();
};

}  // namespace engine
