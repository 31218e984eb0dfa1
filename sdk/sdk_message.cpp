#include "sdk/sdk_message.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/utf.h"

namespace {

using nlohmann::json;

constexpr std::size_t kShownCharacters = 200;

// A text from the Java side as a log line may show it: its first 200 characters, with control
// characters and broken bytes escaped, so that a huge message does not become a huge line and
// none can start a line of its own.
std::string Shown(const std::string& text) {
    std::string shown;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < kShownCharacters;
         ++characters) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t start = at;
        const std::optional<char32_t> c = engine::DecodeCodePoint(text, at);
        if (c && *c >= 0x20 && *c != 0x7F) {
            shown.append(text, start, at - start);
            continue;
        }
        at = start + 1;
        if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else {
            constexpr const char* kHex = "0123456789ABCDEF";
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    if (at < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

[[noreturn]] void Refuse(const std::string& data, const std::string& why) {
    throw std::invalid_argument("SDK message " + Shown(data) + " refused: " + why);
}

const json& Member(const json& message, const char* name, const std::string& data) {
    auto found = message.find(name);
    if (found == message.end()) Refuse(data, std::string("\"") + name + "\" is missing");
    if (found->is_null()) Refuse(data, std::string("\"") + name + "\" is null");
    return *found;
}

// The member's text form: a string as it is, a number as JSON writes it.
std::string TextForm(const json& value, const char* name, const std::string& data) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    Refuse(data, std::string("\"") + name + "\" is neither a text nor a number");
}

std::int32_t DecimalInt32(const std::string& text, const std::string& data) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        Refuse(data, "\"type\" " + Shown(text) + " is not a decimal 32-bit integer");
    }
    return value;
}

}  // namespace

SdkMessage ParseSdkMessage(const std::string& data) {
    const json message = json::parse(data, nullptr, /*allow_exceptions=*/false);
    if (message.is_discarded()) Refuse(data, "not JSON");
    if (!message.is_object()) Refuse(data, "not a JSON object");
    const std::string type = TextForm(Member(message, "type", data), "type", data);
    const std::string msg = TextForm(Member(message, "msg", data), "msg", data);
    return SdkMessage{DecimalInt32(type, data), msg};
}
