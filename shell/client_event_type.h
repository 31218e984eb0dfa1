#pragma once

#include <string_view>

// The typed events of the client-event bus; the values are fixed.
enum class ClientEventType : int {
    ReturnGame = 0,
    HidenSetingBtn = 1,
    ShowSettingBtn = 2,
    OpenSettingPanel = 3,
    OpenEmailPanel = 4,
    OpenPrivacyPolicyPanel = 5,
    OpenUserAgreementPanel = 6,
};

// The event's name as written above ("OpenSettingPanel"); its number for a value outside the list.
std::string_view ClientEventTypeName(ClientEventType type);
