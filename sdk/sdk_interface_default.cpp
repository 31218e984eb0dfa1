#include "sdk/sdk_interface_default.h"

#include "platform/log.h"
#include "platform/messages.h"
#include "sdk/u8sdk_callback.h"

using engine::Log;

void SDKInterfaceDefault::Login() {
    Log::Info("登录");
}
void SDKInterfaceDefault::ShowBanner(const std::string& msg) {
    Log::Info("显示Banner:" + msg);
}
void SDKInterfaceDefault::HideBanner() {
    Log::Info("HideBanner");
}
void SDKInterfaceDefault::ShowSplash() {
    Log::Info("显示闪屏");
}
void SDKInterfaceDefault::ShowInters() {
    Log::Info("显示插屏视频");
}
// There is no video to show, so the request is answered at once, the way the Java side answers
// a video that was not watched: a revive waiting for it goes back to its countdown instead of
// waiting for ever.
void SDKInterfaceDefault::ShowReward() {
    Log::Info("显示激励视频");
    BeginRewardVideo();
    engine::Messages::Post(U8SDKCallback::kObjectName, U8SDKCallback::kReceiveMethod,
                           R"({"type":7,"msg":"0"})");
}
void SDKInterfaceDefault::Exit() {
    Log::Info("退出");
}
void SDKInterfaceDefault::queryGameData(const std::string& Url) {
    Log::Info("查询游戏数据：" + Url);
}
void SDKInterfaceDefault::Openforum() {
    Log::Info("打开论坛");
}
void SDKInterfaceDefault::OpenMoreGame() {
    Log::Info("打开更多游戏");
}
void SDKInterfaceDefault::showBigNative() {
    Log::Info("showBigNative");
}
void SDKInterfaceDefault::hideBigNative() {
    Log::Info("hideBigNative");
}
void SDKInterfaceDefault::checkBigNative() {
    Log::Info("checkBigNative");
}
bool SDKInterfaceDefault::getBigNativeFlag() {
    return true;
}
bool SDKInterfaceDefault::getIntersFlag() {
    return true;
}
bool SDKInterfaceDefault::getVideoFlag() {
    return true;
}
bool SDKInterfaceDefault::isSupportExit() {
    return true;
}
