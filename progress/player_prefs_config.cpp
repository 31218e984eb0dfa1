/*
 * Takes the store's two salts out of the parsed game configuration and installs them. The file
 * overload opens and parses, then passes the JSON to the other overload, which validates through
 * FromGameConfig before it sets anything. Faults travel as std::runtime_error, and the file
 * overload adds the path to those raised below it.
 */
#include "progress/player_prefs_config.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "progress/c_player_prefs.h"

namespace {

using json = nlohmann::json;

[[noreturn]] void ThrowBadConfig(const std::string& fault) {
    throw std::runtime_error("game configuration: \"playerPrefs\" " + fault);
}

int ReadSalt(const json& section) {
    auto found = section.find("salt");
    if (found == section.end()) ThrowBadConfig("has no \"salt\"");
    // The range is compared on the JSON number, before narrowing: 2147483648 is refused here
    // instead of wrapping in get<int>().
    if (!found->is_number_integer() || *found <= 0 || *found > std::numeric_limits<int>::max()) {
        ThrowBadConfig("\"salt\" must be a positive 32-bit integer");
    }
    return found->get<int>();
}

Helper::DerivationSalt ReadDerivationSalt(const json& section) {
    auto found = section.find("derivationSalt");
    if (found == section.end()) ThrowBadConfig("has no \"derivationSalt\"");
    // A value that is not a string becomes empty text and so fails the length check below.
    const std::string hex = found->is_string() ? found->get<std::string>() : std::string();
    Helper::DerivationSalt bytes{};
    if (hex.size() != 2 * bytes.size()) {
        ThrowBadConfig("\"derivationSalt\" must be 26 hexadecimal digits (13 bytes)");
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        // Each pair of digits gives one byte, "7f" being 127. For "1g" from_chars succeeds with 1
        // but stops at the g, so the end has to be checked as well as the error.
        auto [end, error] = std::from_chars(digits, digits + 2, bytes[i], 16);
        if (error != std::errc() || end != digits + 2) {
            ThrowBadConfig("\"derivationSalt\" holds a character that is not a hexadecimal digit");
        }
    }
    return bytes;
}

}  // namespace

PlayerPrefsConfig PlayerPrefsConfig::FromGameConfig(const json& gameConfig) {
    auto section = gameConfig.is_object() ? gameConfig.find("playerPrefs") : gameConfig.end();
    if (!gameConfig.is_object() || section == gameConfig.end() || !section->is_object()) {
        throw std::runtime_error("game configuration has no \"playerPrefs\" section");
    }
    return {ReadSalt(*section), ReadDerivationSalt(*section)};
}

void ConfigurePlayerPrefs(const std::filesystem::path& gameConfigFile) {
    std::ifstream in(gameConfigFile);
    const std::string where = "\"" + gameConfigFile.string() + "\"";
    if (!in) throw std::runtime_error("game configuration " + where + " cannot be opened");
    // The false turns parse exceptions off; bad JSON comes back as a discarded value, tested next.
    json config = json::parse(in, nullptr, false);
    if (config.is_discarded())
        throw std::runtime_error("game configuration " + where + " is not valid JSON");
    try {
        ConfigurePlayerPrefs(config);
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(std::string(fault.what()) + " (in " + where + ")");
    }
}

void ConfigurePlayerPrefs(const json& gameConfig) {
    // Both salts are read before either is set, so a fault in the second cannot leave the store
    // with a mixed pair.
    const PlayerPrefsConfig config = PlayerPrefsConfig::FromGameConfig(gameConfig);
    CPlayerPrefs::setSalt(config.salt);
    Helper::SetDerivationSalt(config.derivationSalt);
}
