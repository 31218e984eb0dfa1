#pragma once

// The messages the game and the channel SDK's Java side exchange: the codes each way, and the
// shape of one coming back.

#include <cstdint>
#include <string>

// Request codes of the messages the game sends to the channel SDK's Java side.
class SendAndroid {
  public:
    static constexpr std::int32_t InitSDK = 0;  // reserved: never sent
    static constexpr std::int32_t Login = 1;
    static constexpr std::int32_t ShowInterVideo = 3;
    static constexpr std::int32_t BannerAD = 4;
    static constexpr std::int32_t ShowRewardedVideo = 5;
    static constexpr std::int32_t Exit = 8;
    static constexpr std::int32_t ShowSplash = 11;
    static constexpr std::int32_t queryGameData = 12;
    static constexpr std::int32_t OpenMoment = 13;
    static constexpr std::int32_t HideBanner = 14;
    static constexpr std::int32_t getBigNativeFlag = 15;  // reserved: the flag is a direct call
    static constexpr std::int32_t hideBigNative = 16;
    static constexpr std::int32_t checkBigNative = 17;
    static constexpr std::int32_t OpenMoreGame = 18;
    static constexpr std::int32_t showBigNative = 19;
};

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

// One message from the channel SDK: {"type": code, "msg": payload}. "type" is a number or a
// text of decimal digits, "msg" a text or a number; both are required, other members ignored.
struct SdkMessage {
    std::int32_t type = 0;
    std::string msg;
};

// Throws std::invalid_argument saying what is wrong with a malformed message.
SdkMessage ParseSdkMessage(const std::string& data);
