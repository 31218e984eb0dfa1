/*
 * Writes the settings store out as text, one entry per key in the order Keys() gives, so tests can
 * compare two stores as strings.
 */
#include "tests/attract/store_bytes.h"

#include <bit>
#include <cstdint>

#include "platform/settings.h"

std::string StoreBytes() {
    using engine::Settings;
    std::string text;
    for (const std::string& key : Settings::Keys()) {
        text += key + "\n";
        switch (*Settings::KindOf(key)) {
            case Settings::Kind::Int:
                text += "int " + std::to_string(Settings::GetInt(key));
                break;
            case Settings::Kind::Float:
                // As bits, 0.0f gives 0 and -0.0f gives 2147483648; decimal text would round tiny
                // values to 0.000000.
                text += "float bits " +
                        std::to_string(std::bit_cast<std::uint32_t>(Settings::GetFloat(key)));
                break;
            case Settings::Kind::String:
                // The size comes first because the value may itself hold line breaks.
                text += "string of " + std::to_string(Settings::FindString(key)->size()) +
                        " bytes " + *Settings::FindString(key);
                break;
        }
        text += "\n";
    }
    return text;
}
