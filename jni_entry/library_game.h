#pragma once

#include <string>
#include <vector>

#include "platform/input.h"

// The game as a library that an activity drives: the activity's thread creates it, says when its
// surface is there, runs the frame loop on a thread of its own, and hands over pause, resume, the
// back and home keys and the end. The game's thread (the one in RunFrameLoop) owns every piece of
// game state; the other calls only post to it. Each call throws std::runtime_error saying why it
// cannot be done (the JNI layer hands that to Java as an exception).
namespace library_game {

// Activity thread: the log, the data directory, the configuration and the stores, from options
// as the executable's command line takes them (only a window run). `assetsDir` is where the
// game's files are; empty keeps the default. The game plays by the phone's rules from here on.
void Create(const std::vector<std::string>& options, const std::string& assetsDir);

// Activity thread, between Create and the host activity's construction, on the desktop only: the
// desktop channel SDK's settings (the configuration's "desktopSdk" section) as the system
// properties it reads, and its clock moved on by the game's frames.
void PrepareDesktopChannelSdk();

// Activity thread: the surface the game draws on has this size in pixels.
void SurfaceReady(int width, int height);

// A thread of the activity's own, which it leaves to the game until the game ends: the window,
// the Java side (the host activity published by then), the scenes and the frames, until the
// game quits. Returns the exit status: 0, or 1 when the game could not start or a script failed.
int RunFrameLoop();

// Any thread: applied by the game's thread at its next frame. Pause returns once that frame has
// run (the game has saved), or after at most a few seconds of a frame that hangs.
void Pause();
void Resume();
// Any thread: applied by the game's thread at its next frame.
void PressKey(engine::Key key);
// A line of the executable's script language run at the next frame, as if its time had come:
// the desktop launcher's stand-in for the player's fingers.
void PostScriptLine(std::string line);

// Activity thread: asks the game to quit and waits until its thread has saved and let go of the
// data directory. A game that was created but never ran is taken down here. Does nothing when
// no game was created; a later Create starts a new one.
void Destroy();

}  // namespace library_game
