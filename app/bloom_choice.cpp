/*
 * Picks the bloom setting, where an Automatic given on the command line still overrides a
 * configured On.
 */
#include "app/bloom_choice.h"

std::optional<bool> ChosenBloom(std::optional<BloomChoice> commandLine,
                                const GameConfig::Look& look) {
    BloomChoice choice = commandLine.value_or(look.bloom);
    if (choice == BloomChoice::Automatic) return std::nullopt;
    return choice == BloomChoice::On;
}
