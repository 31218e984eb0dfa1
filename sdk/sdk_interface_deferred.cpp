/*
 * Stands between the game and the interface that does the work. While the Java side is starting,
 * requests collect in `kept` and tasks in `waitingQuestions`; once the start has ended, both are
 * emptied by CatchUp. Send, Ask and WhenAnswerable then run CatchUp before their own work, so
 * older requests leave before newer ones. The queues have no lock, so calls must stay on one
 * thread.
 */
#include "sdk/sdk_interface_deferred.h"

#include <exception>
#include <utility>

#include "platform/log.h"
#include "sdk/channel_side.h"
#include "sdk/java_side.h"
#include "sdk/sdk_interface_default.h"

void SDKInterfaceDeferred::CatchUp() {
    if (JavaSideStarting()) return;
    // Requests go first, so that a waiting task runs after the requests made before the start
    // ended.
    HandOverKept();
    AnswerWaitingQuestions();
}

void SDKInterfaceDeferred::HandOverKept() {
    if (kept.empty()) return;
    // Ready is enough here: in a replay the side is ready but not callable, and the kept requests
    // then go to the default interface instead of being dropped.
    if (!JavaSideReady()) {
        DropKept("the Java side did not start");
        return;
    }
    U8SDKInterface* java = nullptr;
    try {
        java = &Target();
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        DropKept("the Java side's activity cannot be reached");
        return;
    }
    std::vector<Request> requests;
    // Swapped out before the loop: a send that comes back into this object finds `kept` empty, so
    // nothing is sent twice and the list does not change while it is walked.
    requests.swap(kept);
    for (const Request& request : requests) request.send(*java);
}

void SDKInterfaceDeferred::AnswerWaitingQuestions() {
    // Each question asks again through this interface, which now answers at once.
    std::vector<std::function<void()>> questions;
    // Taken out first as well: a task may call WhenAnswerable, whose CatchUp would otherwise run
    // this same list again.
    questions.swap(waitingQuestions);
    for (const auto& question : questions) question();
}

bool SDKInterfaceDeferred::CanAnswerNow() const {
    return !JavaSideStarting();
}

void SDKInterfaceDeferred::WhenAnswerable(std::function<void()> task) {
    if (JavaSideStarting()) {
        waitingQuestions.push_back(std::move(task));
        return;
    }
    // Tasks already waiting run before this one, which then runs before the method returns.
    CatchUp();
    task();
}

void SDKInterfaceDeferred::DropKept(std::string_view why) {
    // Returning here also skips the Fail below, so a video already handed over stays in flight.
    if (kept.empty()) return;
    std::string names;
    // With Login and ShowBanner kept, the line reads "2 requests to it dropped (Login,
    // ShowBanner)" after the reason.
    for (const Request& request : kept)
        names += std::string(names.empty() ? "" : ", ") + request.name;
    engine::Log::Info(std::string(why) + ": " + std::to_string(kept.size()) +
                      (kept.size() == 1 ? " request" : " requests") + " to it dropped (" + names +
                      ")");
    // Cleared before Fail, whose handler may ask for a video again; that new request must not be
    // wiped with the old ones.
    kept.clear();
    // A video that was never asked for will never be answered.
    VideoRequest().Fail();
}

U8SDKInterface& SDKInterfaceDeferred::Target() {
    if (!target) {
        // Decided once: `target` is not replaced later, so this must not be reached before the
        // start has ended.
        if (JavaSideCallable()) {
            target = OpenChannelSide();
        } else {
            target = std::make_unique<SDKInterfaceDefault>();
        }
    }
    return *target;
}

void SDKInterfaceDeferred::Send(const char* name, std::function<void(U8SDKInterface&)> send) {
    if (JavaSideStarting()) {
        // Only the pointer `name` is stored, so it must outlive the queue, as a string literal
        // does.
        kept.push_back({name, std::move(send)});
        return;
    }
    CatchUp();
    send(Target());
}

bool SDKInterfaceDeferred::Ask(bool (U8SDKInterface::*question)()) {
    if (JavaSideStarting()) return false;
    CatchUp();
    return (Target().*question)();
}

void SDKInterfaceDeferred::Login() {
    Send("Login", [](U8SDKInterface& sdk) { sdk.Login(); });
}
void SDKInterfaceDeferred::ShowBanner(const std::string& msg) {
    // `msg` is captured by value because the lambda may run long after the caller's string is
    // gone.
    Send("ShowBanner", [msg](U8SDKInterface& sdk) { sdk.ShowBanner(msg); });
}
void SDKInterfaceDeferred::HideBanner() {
    Send("HideBanner", [](U8SDKInterface& sdk) { sdk.HideBanner(); });
}
void SDKInterfaceDeferred::ShowSplash() {
    Send("ShowSplash", [](U8SDKInterface& sdk) { sdk.ShowSplash(); });
}
void SDKInterfaceDeferred::ShowInters() {
    Send("ShowInters", [](U8SDKInterface& sdk) { sdk.ShowInters(); });
}
void SDKInterfaceDeferred::ShowReward() {
    // In flight from the request on, kept or not; the Java side's interface says whether its
    // call went through. Its answer comes back to this interface, the game's.
    BeginRewardVideo();
    // The target's ShowReward leaves its own request in flight only if the call went through;
    // otherwise the failure is passed on to this object's request.
    Send("ShowReward", [this](U8SDKInterface& sdk) {
        sdk.ShowReward();
        if (!sdk.IsRewardVideoInFlight()) VideoRequest().Fail();
    });
}
void SDKInterfaceDeferred::Exit() {
    Send("Exit", [](U8SDKInterface& sdk) { sdk.Exit(); });
}
void SDKInterfaceDeferred::queryGameData(const std::string& Url) {
    Send("queryGameData", [Url](U8SDKInterface& sdk) { sdk.queryGameData(Url); });
}
void SDKInterfaceDeferred::Openforum() {
    Send("Openforum", [](U8SDKInterface& sdk) { sdk.Openforum(); });
}
void SDKInterfaceDeferred::showBigNative() {
    Send("showBigNative", [](U8SDKInterface& sdk) { sdk.showBigNative(); });
}
void SDKInterfaceDeferred::hideBigNative() {
    Send("hideBigNative", [](U8SDKInterface& sdk) { sdk.hideBigNative(); });
}
void SDKInterfaceDeferred::checkBigNative() {
    Send("checkBigNative", [](U8SDKInterface& sdk) { sdk.checkBigNative(); });
}
void SDKInterfaceDeferred::OpenMoreGame() {
    Send("OpenMoreGame", [](U8SDKInterface& sdk) { sdk.OpenMoreGame(); });
}

bool SDKInterfaceDeferred::getBigNativeFlag() {
    // The pointer names the base's virtual method, so calling it on the target reaches the
    // target's override.
    return Ask(&U8SDKInterface::getBigNativeFlag);
}
bool SDKInterfaceDeferred::getIntersFlag() {
    return Ask(&U8SDKInterface::getIntersFlag);
}
bool SDKInterfaceDeferred::getVideoFlag() {
    return Ask(&U8SDKInterface::getVideoFlag);
}
bool SDKInterfaceDeferred::isSupportExit() {
    return Ask(&U8SDKInterface::isSupportExit);
}
