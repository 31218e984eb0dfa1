#include "sdk/sdk_interface_android.h"

#include <exception>

#include "platform/java/java_args.h"
#include "platform/java/java_class.h"
#include "platform/log.h"
#include "sdk/android_utils.h"
#include "sdk/sdk_message.h"

SDKInterfaceAndroid::SDKInterfaceAndroid() : jo(CurrentActivity()) {}

bool SDKInterfaceAndroid::SendMessageToAndroid(int Type, const std::string& msg) {
    return SDKCall("ReciveMessageFromPlovar", {std::any(Type), std::any(msg)});
}

bool SDKInterfaceAndroid::SDKCall(const std::string& method, const std::vector<std::any>& param) {
    try {
        jo.Call(method, engine::java::ToJavaArgs(param));
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        return false;
    }
}

template <>
bool SDKInterfaceAndroid::SDKCall<bool>(const std::string& method,
                                        const std::vector<std::any>& param) {
    try {
        return jo.CallBool(method, engine::java::ToJavaArgs(param));
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        return false;
    }
}

void SDKInterfaceAndroid::Login() {
    SendMessageToAndroid(SendAndroid::Login, "");
}
void SDKInterfaceAndroid::ShowBanner(const std::string& msg) {
    SendMessageToAndroid(SendAndroid::BannerAD, msg);
}
void SDKInterfaceAndroid::HideBanner() {
    SendMessageToAndroid(SendAndroid::HideBanner, "");
}
void SDKInterfaceAndroid::ShowSplash() {
    SendMessageToAndroid(SendAndroid::ShowSplash, "");
}
void SDKInterfaceAndroid::ShowInters() {
    SendMessageToAndroid(SendAndroid::ShowInterVideo, "");
}
void SDKInterfaceAndroid::ShowReward() {
    BeginRewardVideo();
    // A request that never reached the Java side will never be answered.
    if (!SendMessageToAndroid(SendAndroid::ShowRewardedVideo, "")) VideoRequest().Fail();
}
void SDKInterfaceAndroid::Exit() {
    SendMessageToAndroid(SendAndroid::Exit, "");
}
void SDKInterfaceAndroid::queryGameData(const std::string& Url) {
    SendMessageToAndroid(SendAndroid::queryGameData, Url);
}
void SDKInterfaceAndroid::Openforum() {
    SendMessageToAndroid(SendAndroid::OpenMoment, "");
}
void SDKInterfaceAndroid::showBigNative() {
    SendMessageToAndroid(SendAndroid::showBigNative, "");
}
void SDKInterfaceAndroid::hideBigNative() {
    SendMessageToAndroid(SendAndroid::hideBigNative, "");
}
void SDKInterfaceAndroid::checkBigNative() {
    SendMessageToAndroid(SendAndroid::checkBigNative, "");
}
void SDKInterfaceAndroid::OpenMoreGame() {
    SendMessageToAndroid(SendAndroid::OpenMoreGame, "");
}

bool SDKInterfaceAndroid::getBigNativeFlag() {
    return SDKCall<bool>("getBigNativeFlag", {});
}
bool SDKInterfaceAndroid::getIntersFlag() {
    return SDKCall<bool>("getIntersFlag", {});
}
bool SDKInterfaceAndroid::getVideoFlag() {
    return SDKCall<bool>("getVideoFlag", {});
}
bool SDKInterfaceAndroid::isSupportExit() {
    return SDKCall<bool>("isSupportExit", {});
}
