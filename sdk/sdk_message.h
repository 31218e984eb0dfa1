#pragma once

#include <cstdint>
#include <string>

// One message from the channel SDK: {"type": code, "msg": payload}. "type" is a number or a
// text of decimal digits, "msg" a text or a number; both are required, other members ignored.
struct SdkMessage {
    std::int32_t type = 0;
    std::string msg;
};

// Throws std::invalid_argument saying what is wrong with a malformed message.
SdkMessage ParseSdkMessage(const std::string& data);
