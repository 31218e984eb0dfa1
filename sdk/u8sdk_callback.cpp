/*
 * Receives the channel SDK's results as JSON texts and passes them on to the game. A text arrives
 * through the exposed method, is parsed into a code and a payload, and Dowork picks the handler
 * for the code. The handlers look up the current U8SDKInterface when the message arrives and fire
 * the slot set on it, so callbacks have to be set on that same instance beforehand. A rewarded
 * video's result goes to the pending video request instead of a slot.
 */
#include "sdk/u8sdk_callback.h"

#include "platform/log.h"
#include "platform/scene_object.h"
#include "sdk/sdk_message.h"
#include "sdk/u8sdk_interface.h"

using engine::Log;
using engine::SceneObject;

engine::Ref<U8SDKCallback> U8SDKCallback::_instance;
std::mutex U8SDKCallback::_lock;

U8SDKCallback* U8SDKCallback::InitCallback() {
    // Held over both the lookup and the creation, so two callers cannot each make a receiver. The
    // mutex is not recursive: nothing that runs while the component is being added may call
    // InitCallback again.
    std::lock_guard lock(_lock);
    if (!_instance) {
        if (SceneObject* existing = SceneObject::Find(kObjectName)) {
            // An object of that name without a receiver would leave the game with none.
            U8SDKCallback* found = existing->GetComponent<U8SDKCallback>();
            _instance = found ? found : &existing->AddComponent<U8SDKCallback>();
        } else {
            SceneObject& created = SceneObject::Create(kObjectName);
            _instance = &created.AddComponent<U8SDKCallback>();
            SceneObject::KeepAcrossScenes(&created);
        }
    }
    return _instance.Get();
}

void U8SDKCallback::OnCreate() {
    ExposeMethod(kReceiveMethod,
                 [this](const std::string& data) { recieveMessageFromAndroid(data); });
}

// For example, {"type":"2","msg":""} parses to code 2 and an empty payload, and Dowork(2, "") ends
// in OnLoginSuccess.
void U8SDKCallback::recieveMessageFromAndroid(const std::string& data) {
    const SdkMessage message = ParseSdkMessage(data);
    Dowork(message.type, message.msg);
}

// The payload is handed on only for the two result codes, onResult and onResourceResult; for the
// others it is dropped.
void U8SDKCallback::Dowork(int Type, const std::string& msg) {
    switch (Type) {
        case FromAndroid::InitSDKSuccessful:
            Log::Info(
                "Plovar InitSDKSuccessful ================================= KVTSDK "
                "=============================== 调用成功");
            OnInitSDKSuccessful();
            break;
        case FromAndroid::InitSDKFail:
            Log::Info(
                "Plovar InitSDKFail ================================= KVTSDK "
                "=============================== 调用失败");
            OnInitSDKFail();
            break;
        case FromAndroid::LoginSuccess:
            Log::Info(
                "Plovar LoginSuccess=================================KVTSDK"
                "===============================调用成功");
            OnLoginSuccess();
            break;
        case FromAndroid::LoginFail:
            Log::Info(
                "Plovar LoginFail====================================KVTSDK"
                "===============================调用失败");
            OnLoginFail();
            break;
        case FromAndroid::onResult:
            OnRewardVideo(msg);
            break;
        case FromAndroid::onResourceResult:
            OnResourceResult(msg);
            break;
        case FromAndroid::LogOut:
            OnLoginOut();
            break;
        case FromAndroid::onSwitchAccount:
            OnSwitchAccount();
            break;
        default:  // FromAndroid::Exit and unknown codes are accepted and ignored
            break;
    }
}

namespace {

// Calls a copy: the callback may assign its own slot, which must not destroy it mid-call.
template <typename Slot, typename... Args>
bool Fire(const Slot& slot, Args&&... args) {
    // Calling an empty std::function would throw, so an unset slot is skipped. The return value
    // tells the caller whether a callback ran, which OnLoginSuccess depends on.
    if (!slot) return false;
    Slot callback = slot;
    callback(std::forward<Args>(args)...);
    return true;
}

}  // namespace

void U8SDKCallback::OnInitSDKSuccessful() {
    Fire(U8SDKInterface::Instance()->OnInitSDKSuccessful);
}
void U8SDKCallback::OnInitSDKFail() {
    Fire(U8SDKInterface::Instance()->OnInitSDKFail);
}
void U8SDKCallback::OnLoginSuccess() {
    // The flag is set after the callback returns, so the callback itself still sees the old value.
    // With no callback set, or one that throws, IsLogin stays as it was.
    if (Fire(U8SDKInterface::Instance()->OnLoginSuccess)) IsLogin = true;
}
void U8SDKCallback::OnLoginFail() {
    Fire(U8SDKInterface::Instance()->OnLoginFail);
}
void U8SDKCallback::OnLoginOut() {
    Fire(U8SDKInterface::Instance()->OnLoginOut);
}
void U8SDKCallback::OnSwitchAccount() {
    Fire(U8SDKInterface::Instance()->OnSwitchAccount);
}
void U8SDKCallback::OnRewardVideo(const std::string& code) {
    // Goes to whoever asked for the video, once; the controls that ask for a video take presses
    // again, also from the handler.
    U8SDKInterface::Instance()->VideoRequest().Answer(code);
}
void U8SDKCallback::OnResourceResult(const std::string& msg) {
    Fire(U8SDKInterface::Instance()->OnResourceResult, msg);
}
