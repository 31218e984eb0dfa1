// Test scripts: a bad line may only be reported, naming its line, and a command's texts reach
// the game whole (nothing in them that a C string would cut).
#include <cstdint>
#include <string>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        for (const ScriptCommand& command : ParseScript(
                 std::string(reinterpret_cast<const char*>(data), size), /*windowed=*/true)) {
            if (command.text.find('\0') != std::string::npos) __builtin_trap();
        }
    } catch (const ScriptError& e) {
        if (std::string(e.what()).rfind("script line ", 0) != 0) __builtin_trap();
    }
    return 0;
}
