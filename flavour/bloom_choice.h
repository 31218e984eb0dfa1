#pragma once

#include <array>
#include <optional>
#include <string_view>

// Whether the window's world glows: as the GPU allows ("auto": on a GPU, off on software GL), or
// forced "on" or "off", by the configuration's "look.bloom" or for one run by --bloom.
enum class BloomChoice { Automatic, On, Off };
// The choices' names, in BloomChoice's order.
inline constexpr std::array<std::string_view, 3> kBloomChoiceNames = {"auto", "on", "off"};

// One of kBloomChoiceNames; nothing for any other text.
std::optional<BloomChoice> BloomChoiceNamed(std::string_view name);
// What the window is told: the command line's choice, else the configuration's; unset for
// "auto", which leaves it to the GPU.
std::optional<bool> ChosenBloom(std::optional<BloomChoice> commandLine, BloomChoice configured);
