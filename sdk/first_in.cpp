#include "sdk/first_in.h"

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "sdk/sdk_manager.h"
#include "sdk/u8sdk_callback.h"
#include "sdk/u8sdk_interface.h"
#include "shell/privacy_policy_tool.h"

namespace {

// None of these navigates or retries: by the time they fire the game scene is normally open.
void InstallStartupCallbacks(U8SDKInterface& sdk) {
    sdk.OnLoginSuccess = [] {
        engine::Log::Info("登录成功,进入游戏...");
        U8SDKCallback::InitCallback()->IsLogin = true;
    };
    sdk.OnLoginFail = [] { engine::Log::Error("登录失败！"); };
    sdk.OnInitSDKSuccessful = [] { engine::Log::Info("初始化成功，登录游戏"); };
    sdk.OnInitSDKFail = [] { engine::Log::Info("SDK初始化失败！"); };
}

}  // namespace

void FirstIn::OnCreate() {
    InstallStartupCallbacks(*U8SDKInterface::Instance());
    U8SDKCallback* receiver = U8SDKCallback::InitCallback();
    if (!receiver->IsLogin) {
        SDKManager::Instance()->Login();
        receiver->IsShowLogin = true;
        bannerWanted = true;
        // The banner routine must outlive the switch to the game scene.
        engine::SceneObject::KeepAcrossScenes(&Object());
    }
    PrivacyPolicyTool::LoadUserAgreement();
}

void FirstIn::OnEnable() {
    if (!bannerWanted) return;
    bannerWanted = false;
    StartRoutine(wait());
}

void FirstIn::OnStart() {
    engine::SceneManager::Load(kGameScene);
}

engine::Routine FirstIn::wait() {
    co_await engine::WaitSeconds{kBannerDelay};
    SDKManager::Instance()->ShowBanner("0");
}
