#pragma once

#include "app/options.h"
#include "platform/start_status.h"

// Bringing the game up, the same for a window and a headless run, in three steps so that a
// window can open while the Java side starts. Each says whether it started, or why the game
// cannot start.

// The game's name where the system shows it: the window's title bar, the browser's tab.
inline constexpr const char* kGameTitle = "极速管道球";

// The game's configuration, with this run's flavour, and the store's keys it names.
engine::StartStatus LoadConfiguration(const Options& options);
// The log file, the data directory, the configuration, the stores and the seed.
engine::StartStatus PrepareGame(const Options& options);
#ifndef __EMSCRIPTEN__
#include "app/desktop_java.h"

// The Java side (the embedded JVM and the channel SDK). Without one the game still plays on the
// default SDK interface, so a failure is only logged.
void StartJavaSide(const Options& options);
// StartJavaSide in parts, for a window run whose scenes and first frame do not wait for the JVM:
// the launch's settings read on the engine's thread; the launch, on a thread of its own which it
// leaves detached from the JVM; then, on the engine's thread, the outcome told to the game (the
// failure logged, the requests kept meanwhile sent on or dropped).
DesktopJavaLaunch PrepareJavaSide(const Options& options);
engine::StartStatus LaunchJavaSide(const DesktopJavaLaunch& launch);
void ConnectJavaSide(const engine::StartStatus& launched);
#endif
// The scenes: the store's ciphers derived, the first scene loaded, and the autoplay bot joined
// when asked for.
engine::StartStatus OpenScenes(const Options& options);

// Where a window keeps what it can make again (the shaders' binaries, the fonts' subsets): in
// the desktop's cache folder, made the game's own. Empty, and said in the log, when it cannot be:
// the game then compiles every program and opens whole fonts.
struct CacheFolders {
    std::filesystem::path shaders;
    std::filesystem::path fonts;
};
CacheFolders PrepareCacheFolders(const Options& options);

#ifndef __EMSCRIPTEN__
// All three in order. (In a browser the page's channel object is there from the start.)
engine::StartStatus StartGame(const Options& options);
#endif

// The end of every run: the replay written or checked, OnAppQuit everywhere, the store flushed,
// the autoplay summary printed, the world taken down. False, and said in the log, when not one of
// the run's saves reached the disk, or a replay ended otherwise than recorded: the run must not
// end as a success then.
bool StopGame(const Options& options);
