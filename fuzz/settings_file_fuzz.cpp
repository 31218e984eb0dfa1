// The settings file on disk may be anything at all: opening it must keep the game going, with the
// damaged file kept aside.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/settings.h"

namespace {
std::filesystem::path Scratch() {
    auto dir = std::filesystem::temp_directory_path() /
               ("pipeball-fuzz-settings-" + std::to_string(getpid()));
    engine::Log::SetQuiet(true);
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = Scratch();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Settings::Open(dir);
    for (const std::string& key : engine::Settings::Keys()) {
        engine::Settings::GetInt(key);
        engine::Settings::GetString(key);
    }
    engine::Settings::SetInt("after", 1);
    if (!engine::Settings::Save()) __builtin_trap();
    std::filesystem::remove_all(dir);
    return 0;
}
