/*
 * Maps each SDK operation to a request code with a text, or to the name of a yes/no method, and
 * leaves the delivery to the subclass's SendRequest and Ask. A request without a text sends an
 * empty string. Outside ShowReward the result of SendRequest is not used, since no state here
 * depends on it.
 */
#include "sdk/sdk_interface_channel.h"

#include "sdk/sdk_message.h"

void SDKInterfaceChannel::Login() {
    SendRequest(SendAndroid::Login, "");
}
void SDKInterfaceChannel::ShowBanner(const std::string& msg) {
    SendRequest(SendAndroid::BannerAD, msg);
}
void SDKInterfaceChannel::HideBanner() {
    SendRequest(SendAndroid::HideBanner, "");
}
void SDKInterfaceChannel::ShowSplash() {
    SendRequest(SendAndroid::ShowSplash, "");
}
void SDKInterfaceChannel::ShowInters() {
    SendRequest(SendAndroid::ShowInterVideo, "");
}
void SDKInterfaceChannel::ShowReward() {
    // Begun before the send, because Fail acts only on a request in flight and Answer drops a
    // result that no request waits for.
    BeginRewardVideo();
    // A request that never reached the channel will never be answered.
    if (!SendRequest(SendAndroid::ShowRewardedVideo, "")) VideoRequest().Fail();
}
void SDKInterfaceChannel::Exit() {
    SendRequest(SendAndroid::Exit, "");
}
void SDKInterfaceChannel::queryGameData(const std::string& Url) {
    SendRequest(SendAndroid::queryGameData, Url);
}
void SDKInterfaceChannel::Openforum() {
    SendRequest(SendAndroid::OpenMoment, "");
}
void SDKInterfaceChannel::showBigNative() {
    SendRequest(SendAndroid::showBigNative, "");
}
void SDKInterfaceChannel::hideBigNative() {
    SendRequest(SendAndroid::hideBigNative, "");
}
void SDKInterfaceChannel::checkBigNative() {
    SendRequest(SendAndroid::checkBigNative, "");
}
void SDKInterfaceChannel::OpenMoreGame() {
    SendRequest(SendAndroid::OpenMoreGame, "");
}

bool SDKInterfaceChannel::getBigNativeFlag() {
    // The text is the method's name on the channel's own side, so it must match the spelling
    // there.
    return Ask("getBigNativeFlag");
}
bool SDKInterfaceChannel::getIntersFlag() {
    return Ask("getIntersFlag");
}
bool SDKInterfaceChannel::getVideoFlag() {
    return Ask("getVideoFlag");
}
bool SDKInterfaceChannel::isSupportExit() {
    return Ask("isSupportExit");
}
