// Test scripts: a bad line may only be reported, naming its line.
#include <cstdint>
#include <string>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ParseScript(std::string(reinterpret_cast<const char*>(data), size), /*windowed=*/true);
    } catch (const ScriptError& e) {
        if (std::string(e.what()).rfind("script line ", 0) != 0) __builtin_trap();
    }
    return 0;
}
