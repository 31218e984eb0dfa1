#pragma once

#include <mutex>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

// The receiver of everything the channel SDK reports back. The Java side sends JSON texts
// ({"type":2,"msg":""}) to the method "recieveMessageFromAndroid" of the scene object
// "OrvaneReceive"; each code fires the matching callback slot of U8SDKInterface, except a
// rewarded video's result, which goes once to the handler of the video it answers
// (RewardVideoRequest). It also holds the process-wide login flags.
class U8SDKCallback : public engine::ComponentOf<U8SDKCallback> {
  public:
    static constexpr const char* kObjectName = "OrvaneReceive";
    static constexpr const char* kReceiveMethod = "recieveMessageFromAndroid";

    bool IsLogin = false;
    bool IsShowLogin = false;

    // The receiver, created on first use on its own object that survives scene loads.
    static U8SDKCallback* InitCallback();

    void OnCreate() override;

    // A malformed message throws (std::invalid_argument) before anything runs or changes.
    void recieveMessageFromAndroid(const std::string& data);
    void Dowork(int Type, const std::string& msg);

    void OnInitSDKSuccessful();
    void OnInitSDKFail();
    void OnLoginSuccess();
    void OnLoginFail();
    void OnLoginOut();
    void OnSwitchAccount();
    void OnRewardVideo(const std::string& code);
    void OnResourceResult(const std::string& msg);

  private:
    static engine::Ref<U8SDKCallback> _instance;
    static std::mutex _lock;
};
