#pragma once

#include <string>

#include "sdk/u8sdk_interface.h"

// The SDK interface for runs without a Java side: every request only writes what it would have
// asked for to the info log, every question answers yes, and no result ever comes back.
class SDKInterfaceDefault : public U8SDKInterface {
  public:
    void Login() override;
    void ShowBanner(const std::string& msg) override;
    void HideBanner() override;
    void ShowSplash() override;
    void ShowInters() override;
    void ShowReward() override;
    void Exit() override;
    void queryGameData(const std::string& Url) override;
    void Openforum() override;
    bool getBigNativeFlag() override;
    bool getIntersFlag() override;
    bool getVideoFlag() override;
    void showBigNative() override;
    void hideBigNative() override;
    void checkBigNative() override;
    void OpenMoreGame() override;
    bool isSupportExit() override;
};
