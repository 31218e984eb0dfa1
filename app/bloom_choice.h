#pragma once

#include <optional>

#include "flavour/game_config.h"

// What the window is told: the command line's choice, else the configuration's "look.bloom";
// unset for "auto", which leaves it to the GPU.
std::optional<bool> ChosenBloom(std::optional<BloomChoice> commandLine,
                                const GameConfig::Look& look);
