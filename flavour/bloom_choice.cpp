/*
 * Turns a bloom name into a choice by its position in the name table, and settles two choices into
 * forced on, forced off or unset.
 */
#include "flavour/bloom_choice.h"

#include <algorithm>

std::optional<BloomChoice> BloomChoiceNamed(std::string_view name) {
    auto found = std::find(kBloomChoiceNames.begin(), kBloomChoiceNames.end(), name);
    if (found == kBloomChoiceNames.end()) return std::nullopt;
    return static_cast<BloomChoice>(found - kBloomChoiceNames.begin());
}

std::optional<bool> ChosenBloom(std::optional<BloomChoice> commandLine, BloomChoice configured) {
    // An explicit Automatic still overrides the configuration: with On configured, the result is
    // unset, not true.
    BloomChoice choice = commandLine.value_or(configured);
    if (choice == BloomChoice::Automatic) return std::nullopt;
    return choice == BloomChoice::On;
}
