/*
 * Looks the setting up in the loaded configuration on each call and caches nothing, so answers
 * follow a configuration that is loaded again.
 */
#include "flavour/version.h"

#include <string>

#include "platform/config.h"

namespace {

std::string Flavour() {
    const nlohmann::json& flavour = engine::Config::Require("version.flavour");
    // Checked before the conversion so that a number or null is reported by its key, not as a JSON
    // library type error.
    if (!flavour.is_string()) {
        throw engine::Config::Error("the game configuration's \"version.flavour\" is not a text");
    }
    return flavour.get<std::string>();
}

}  // namespace

bool Version::IsTest() {
    const nlohmann::json& test = engine::Config::Require("version.test");
    if (!test.is_boolean()) {
        throw engine::Config::Error(
            "the game configuration's \"version.test\" is not true or false");
    }
    return test.get<bool>();
}

bool Version::IsXiaoMi() {
    return Flavour() == "xiaomi";
}
bool Version::IsOppo() {
    return Flavour() == "oppo";
}
bool Version::IsVivo() {
    return Flavour() == "vivo";
}
