#pragma once

#include <functional>

namespace engine {

// Everything the engine and the game keep for the life of the process (the world, the settings
// store, log sinks, the configuration, the random generator, registries, singletons, statics)
// registers here how to go back to a fresh process's state, so that one call starts it all
// afresh: the tests' fixtures call it before and after every test.
class ProcessState {
  public:
    // Resets run stage by stage, in the order they were registered within a stage.
    enum class Stage {
        // The world first: its objects' destruction hooks still see everything else in place.
        World,
        // The game's singletons and statics.
        Game,
        // The engine's services, last: the steps above may still log, read settings or roll dice.
        Engine,
    };

    static void Register(Stage stage, std::function<void()> reset);
    static void ResetAll();

    // Registers at static initialisation: `const ProcessState::Registration kReset{...};`
    struct Registration {
        Registration(Stage stage, std::function<void()> reset) {
            Register(stage, std::move(reset));
        }
    };
};

}  // namespace engine
