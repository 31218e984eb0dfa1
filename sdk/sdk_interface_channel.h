#pragma once

#include <string>

#include "sdk/u8sdk_interface.h"

// The SDK interface over a channel's own side (the Java activity on Android, a JavaScript object
// in the browser): every request is one message with a request code and a text, and each of the
// four yes/no questions is a method of its own. How a message and a question travel is the
// subclass's; what is sent for each operation is the same for every channel.
class SDKInterfaceChannel : public U8SDKInterface {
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

  protected:
    // Sends one request; false when the call failed (it is in the error log).
    virtual bool SendRequest(int Type, const std::string& msg) = 0;
    // Asks the channel's yes/no method `method`; false when the call failed (it is in the error
    // log), as for a no.
    virtual bool Ask(const std::string& method) = 0;
};
