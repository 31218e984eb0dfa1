/*
 * Holds the game's configuration as one JSON object for the whole process and looks up members in
 * it by dotted path. Load and Set replace the whole object, so a reference obtained from Require
 * must not be kept across them.
 */
#include "platform/config.h"

#include <fstream>

#include "platform/assets.h"
#include "platform/process_state.h"

namespace engine {
namespace {
nlohmann::json& Current() {
    static nlohmann::json config = nlohmann::json::object();
    return config;
}
}  // namespace

void Config::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw Error("cannot read the game configuration " + path.string());
    try {
        // Parsed into a local first, so a failure leaves the former configuration in place.
        nlohmann::json parsed = nlohmann::json::parse(in);
        if (!parsed.is_object())
            throw Error("the game configuration " + path.string() + " is not a JSON object");
        Current() = std::move(parsed);
    } catch (const nlohmann::json::exception& e) {
        throw Error("the game configuration " + path.string() + " is malformed: " + e.what());
    }
}

void Config::LoadDefault() {
    Load(Assets::Path("config/game.json"));
}

void Config::Set(nlohmann::json config) {
    Current() = std::move(config);
}

const nlohmann::json& Config::Get() {
    return Current();
}

const nlohmann::json& Config::Require(const std::string& dottedPath) {
    const nlohmann::json* node = &Current();
    std::size_t start = 0;
    while (start <= dottedPath.size()) {
        std::size_t dot = dottedPath.find('.', start);
        // For "playerPrefs.salt" the first dot is at 11 and start moves to 12; then dot is npos,
        // and substr cuts the huge count down to "salt".
        std::string key = dottedPath.substr(start, dot - start);
        if (!node->is_object() || !node->contains(key)) {
            throw Error("the game configuration lacks \"" + dottedPath + "\"");
        }
        // The check above must come first: the const operator[] may not be used with a missing
        // key.
        node = &(*node)[key];
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return *node;
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine,
                                        [] { Config::Set(nlohmann::json::object()); }};
}  // namespace

}  // namespace engine
