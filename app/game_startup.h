#pragma once

#include <string>

#include "app/options.h"

// Everything the game needs before its first frame, the same for a window and a headless run:
// log file, data directory, configuration, the stores, the seed, the Java side, the scenes.
// Returns an empty text on success, else why the game cannot start.
std::string StartGame(const Options& options);

// The end of every run: OnAppQuit everywhere, the store flushed, the autoplay summary printed,
// the world taken down.
void StopGame(const Options& options);
