#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Whether the window's world glows: as the GPU allows ("auto": on a GPU, off on software GL), or
// forced "on" or "off", by the configuration's "look.bloom" or for one run by --bloom.
enum class BloomChoice { Automatic, On, Off };

// "auto", "on" or "off"; nothing for any other text.
std::optional<BloomChoice> BloomChoiceNamed(const std::string& name);
// The configuration's "look.bloom", Automatic without one. Any other value is logged as an error
// and read as Automatic: the game still starts, and looks as it would have by default.
BloomChoice ConfiguredBloom(const nlohmann::json& config);
// What the window is told: the command line's choice, else the configuration's; unset for
// "auto", which leaves it to the GPU.
std::optional<bool> ChosenBloom(std::optional<BloomChoice> commandLine,
                                const nlohmann::json& config);
