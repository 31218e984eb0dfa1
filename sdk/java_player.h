#pragma once

#include "platform/java/java_object.h"

// The engine's Java player class, which publishes the activity hosting the game.
inline constexpr const char* kJavaPlayerClass = "games.pipeball.engine.GamePlayer";

// The host activity as the Java player class publishes it now (empty when none is published).
// Throws engine::java::JavaException when the class or its field cannot be read.
engine::java::JavaObject CurrentActivity();
