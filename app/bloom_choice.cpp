/*
 * Settles whether bloom is forced on, forced off or left open: ChosenBloom takes the command
 * line's choice and turns to ConfiguredBloom only without one, so a forced run never looks at the
 * configuration.
 */
#include "app/bloom_choice.h"

#include "platform/log.h"

std::optional<BloomChoice> BloomChoiceNamed(const std::string& name) {
    if (name == "auto") return BloomChoice::Automatic;
    if (name == "on") return BloomChoice::On;
    if (name == "off") return BloomChoice::Off;
    return std::nullopt;
}

BloomChoice ConfiguredBloom(const nlohmann::json& config) {
    auto look = config.find("look");
    if (look == config.end()) return BloomChoice::Automatic;
    if (!look->is_object()) {
        engine::Log::Error("the game configuration's \"look\" is not an object; bloom is auto");
        return BloomChoice::Automatic;
    }
    auto bloom = look->find("bloom");
    if (bloom == look->end()) return BloomChoice::Automatic;
    if (bloom->is_string()) {
        // A text that names no choice falls through to the error below, together with numbers,
        // booleans and null: "On" is reported just as 1 is, since the names are matched exactly.
        if (auto choice = BloomChoiceNamed(bloom->get<std::string>())) return *choice;
    }
    engine::Log::Error(
        "the game configuration's \"look.bloom\" must be \"auto\", \"on\" or "
        "\"off\", not " +
        bloom->dump() + "; bloom is auto");
    return BloomChoice::Automatic;
}

std::optional<bool> ChosenBloom(std::optional<BloomChoice> commandLine,
                                const nlohmann::json& config) {
    BloomChoice choice = commandLine ? *commandLine : ConfiguredBloom(config);
    if (choice == BloomChoice::Automatic) return std::nullopt;
    return choice == BloomChoice::On;
}
