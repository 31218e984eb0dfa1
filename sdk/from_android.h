#pragma once

#include <cstdint>

// Result codes of the messages the channel SDK's Java side sends back.
class FromAndroid {
  public:
    static constexpr std::int32_t InitSDKSuccessful = 0;
    static constexpr std::int32_t InitSDKFail = 1;
    static constexpr std::int32_t LoginSuccess = 2;
    static constexpr std::int32_t LoginFail = 3;
    static constexpr std::int32_t Exit = 4;
    static constexpr std::int32_t onResult = 7;
    static constexpr std::int32_t onResourceResult = 8;
    static constexpr std::int32_t LogOut = 9;
    static constexpr std::int32_t onSwitchAccount = 10;
};
