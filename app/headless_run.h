#pragma once

#include "app/options.h"

// The game without a window: frames of exactly 1/60 s as fast as the machine goes, until
// --seconds, the end of the script or the replay, or a quit.
int RunHeadless(const Options& options);
