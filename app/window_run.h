#pragma once

#include "app/options.h"

// The game in a window: input, fixed steps and drawing at the display's rate.
int RunWindow(const Options& options);
