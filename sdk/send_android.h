#pragma once

#include <cstdint>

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
