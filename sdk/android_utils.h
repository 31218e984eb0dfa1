#pragma once

#include <string>

#include "platform/component.h"
#include "platform/java/java_object.h"

// The Android host activity and what the game asks of it through the Java bridge.

// The engine's Java player class, which publishes the activity hosting the game.
inline constexpr const char* kJavaPlayerClass = "games.pipeball.engine.GamePlayer";

// The host activity as the Java player class publishes it now (empty when none is published).
// Throws engine::java::JavaException when the class or its field cannot be read.
engine::java::JavaObject CurrentActivity();

// Android helpers reached through the Java bridge.
class AndroidUtils {
  public:
    // Hands a long toast with `msg` to the host activity's UI thread and returns at once. A
    // failure to reach Java is written to the error log.
    static void MakeToast(const std::string& msg);
};

// Development only: when it starts, shows Android's date picker on the host activity, preset to
// the day the class was first used. The chosen date is ignored.
class Test : public engine::ComponentOf<Test> {
  public:
    void OnStart() override;
};
