/*
 * Turns one JSON text from the Java side into a code and a payload, or throws
 * std::invalid_argument carrying the shortened message and the reason. The checks run from syntax
 * to object shape, then to the two members, and last to the number, so the first one that fails is
 * the one reported. Nothing is kept between calls.
 */
#include "sdk/sdk_message.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/shown_text.h"

namespace {

using nlohmann::json;

// A refused message is shown by its first 200 characters.
constexpr std::size_t kShownCharacters = 200;

std::string Shown(const std::string& text) {
    return engine::ShownText(text, kShownCharacters);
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

// The whole text must be consumed: "12" gives 12 and "-3" gives -3, while "+2", " 2", "2.0" and
// "3000000000" are refused.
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
    // With exceptions off, a syntax error comes back as a discarded value, so it leaves through
    // Refuse like the other failures and not as the library's own exception type.
    const json message = json::parse(data, nullptr, /*allow_exceptions=*/false);
    if (message.is_discarded()) Refuse(data, "not JSON");
    if (!message.is_object()) Refuse(data, "not a JSON object");
    const std::string type = TextForm(Member(message, "type", data), "type", data);
    const std::string msg = TextForm(Member(message, "msg", data), "msg", data);
    // The code is converted only after "msg" has been read, so a message with both a bad code and
    // no "msg" is refused for the missing "msg".
    return SdkMessage{DecimalInt32(type, data), msg};
}
