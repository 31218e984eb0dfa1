#pragma once

#include <string>

#include "app/options.h"

// --replay-speed's value. Throws UsageError.
double ParseReplaySpeed(const std::string& option, const std::string& text);
// A replay brings its own seed, flavour, bot and length, and is not itself recorded: the options
// that would say otherwise are refused with it. Throws UsageError.
void CheckReplayOptions(const Options& options);
