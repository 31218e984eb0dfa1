/*
 * Looks the store name and test flag up in the configuration in use at each call; names match
 * exactly, case included.
 */
#include "flavour/version.h"

#include "flavour/game_config.h"

namespace {

const std::string& Flavour() {
    return GameConfig::Current().version.flavour;
}

}  // namespace

bool Version::IsTest() {
    return GameConfig::Current().version.test;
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
