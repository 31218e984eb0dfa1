#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/java_side_events.h"
#include "platform/java/vm.h"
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

// The desktop SDK's settings, the configuration's "desktopSdk" section, as the JVM options
// "-Dpipeball.desktopSdk.NAME=VALUE" of the system properties it reads. Throws
// engine::Config::Error when the section is missing or holds something other than numbers.
std::vector<std::string> DesktopSdkProperties();

// Starts the embedded JVM (with the options of the configuration's "javaVm" section, and its
// "desktopSdk" section as the desktop SDK's settings) and the host activity, and lets the SDK
// interface talk to it. Call it after loading the configuration and before the first scene. A
// game started again in the same process (after engine::Engine::Reset) calls it again: the VM
// started first goes on, and a new host activity is launched.
// Returns why, when the Java side could not be started; the game then runs on the default SDK
// interface.
engine::StartStatus StartDesktopJava(const JavaOptions& options);

// StartDesktopJava in its two halves, for a Java side that starts on a thread of its own while
// the scenes run. The launch reads its settings when it is made, on the engine's thread, so that
// it can run on any thread and touch no engine state; then, back on the engine's thread once it
// went well, ConnectDesktopJava gives the game its side of the connection (the SDK's clock, the
// SDK interface's way to the Java side).
class DesktopJavaLaunch {
  public:
    explicit DesktopJavaLaunch(const JavaOptions& options);
    // Starts the JVM and the host activity, or says why not.
    engine::StartStatus Run() const;

  private:
    engine::StartStatus prepared = engine::StartStatus::Started();
    engine::java::EmbeddedVmOptions vm;
    std::string hostClass;
};
void ConnectDesktopJava();
// The game's side of the connection without the Java side: what a replay does where the recorded
// run connected (kDesktopJavaConnected, else kJavaSideDidNotStart; kJavaSideStarting when the run
// began while it started).
void AttachDesktopSdkClock();
