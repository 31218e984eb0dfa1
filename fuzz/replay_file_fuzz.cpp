// Replay files: whatever the bytes, a replay is read whole or refused with a reason.
#include <cstdint>
#include <string>

#include "platform/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::ReplayFile::Parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const engine::ReplayFile::Unreadable& e) {
        if (std::string(e.what()).empty()) __builtin_trap();
    }
    return 0;
}
