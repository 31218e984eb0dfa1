#include "sdk/java_player.h"

#include "platform/java/java_class.h"

engine::java::JavaObject CurrentActivity() {
    // The class handle is released on leaving, also when the read fails.
    engine::java::JavaClass player(kJavaPlayerClass);
    return player.GetStaticObject("currentActivity");
}
