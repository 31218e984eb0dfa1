/*
 * Uses the event's value as an index into a fixed table of names, whose order must match the enum,
 * and falls back to the decimal number.
 */
#include "shell/client_event_type.h"

#include <array>
#include <string>

std::string_view ClientEventTypeName(ClientEventType type) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "ReturnGame",     "HidenSetingBtn",         "ShowSettingBtn",        "OpenSettingPanel",
        "OpenEmailPanel", "OpenPrivacyPolicyPanel", "OpenUserAgreementPanel"};
    const auto index = static_cast<std::size_t>(type);
    // A negative value turns into a huge index, so -1 fails this test and comes out as "-1".
    if (index < kNames.size()) return kNames[index];
    // An enumeration prints an unnamed value as its number.
    static thread_local std::string number;
    // The returned view points into this buffer: the next unnamed value on the same thread
    // overwrites it.
    number = std::to_string(static_cast<int>(type));
    return number;
}
