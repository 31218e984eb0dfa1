// The game's configuration file, as a packager or a player might edit it: start-up may stop with
// a message naming the fault, and nothing else.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/bloom_choice.h"
#include "flavour/version.h"
#include "platform/config.h"
#include "platform/log.h"
#include "progress/player_prefs_config.h"
#include "shell/c_utils.h"
#include "tests/support/temp_dir.h"

namespace {

// In a folder of the process's own, removed when it ends: a replay in every test run leaves
// nothing behind.
std::filesystem::path ScratchFile() {
    engine::Log::SetQuiet(true);
    static const TempDir scratch;
    return scratch.Path() / "game.json";
}

// A read of the configuration may fail only with a message.
template <typename Read>
void Reading(Read read) {
    try {
        read();
    } catch (const std::runtime_error& fault) {
        if (std::string(fault.what()).empty()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = ScratchFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        engine::Config::Load(file);
    } catch (const engine::Config::Error&) {
        return 0;
    }
    Reading([] { ConfigurePlayerPrefs(engine::Config::Get()); });
    Reading([] { (void)Version::IsTest(); });
    Reading([] { (void)Version::IsXiaoMi(); });
    Reading([] { (void)Version::IsOppo(); });
    Reading([] { (void)ConfiguredBloom(engine::Config::Get()); });
    CUtils::OpenStore();  // reports a bad package name itself
    for (const char* path :
         {"advertPacing.interstitialDelaySeconds", "advertPacing.splashIntervalSeconds",
          "desktopSdk", "javaVm.options"}) {
        Reading([path] { (void)engine::Config::Require(path); });
    }
    return 0;
}
