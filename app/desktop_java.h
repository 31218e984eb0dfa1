#pragma once

#include <filesystem>
#include <string>

#include "platform/start_status.h"

// How a desktop run reaches its Java side (the command line's --java-host and --java-classpath).
struct JavaOptions {
    // The host activity's class; it needs a public no-argument constructor.
    std::string hostClass = "games.pipeball.desktop.HostActivity";
    // Further jars and class folders, ':'-separated, looked up after the game's own jar.
    std::string classPath;
    // The game's jar with the engine's Java classes; empty means the one among the game's files.
    std::filesystem::path gameJar;
};

// Starts the embedded JVM (with the options of the configuration's "javaVm" section, and its
// "desktopSdk" section as the desktop SDK's settings) and the host activity, and lets the SDK
// interface talk to it. Call it after loading the configuration and before the first scene. A
// game started again in the same process (after engine::Engine::Reset) calls it again: the VM
// started first goes on, and a new host activity is launched.
// Returns why, when the Java side could not be started; the game then runs on the default SDK
// interface.
engine::StartStatus StartDesktopJava(const JavaOptions& options);
