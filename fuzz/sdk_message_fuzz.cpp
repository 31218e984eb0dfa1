// Texts from the Java side: a malformed one may only be refused, never crash the parser.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "sdk/sdk_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ParseSdkMessage(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
