#include "sdk/sdk_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "flavour/game_config.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/replay_session.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "sdk/java_side.h"
#include "sdk/u8sdk_callback.h"
#include "sdk/u8sdk_interface.h"
#include "shell/client_event_manager.h"

namespace {

U8SDKInterface& Sdk() {
    return *U8SDKInterface::Instance();
}
ClientEventManager& Events() {
    return *GlobalObject<ClientEventManager>::Instance();
}

// The Java side's answers are the outside world's: a replay keeps them, and gives them back.
bool Ask(std::string_view question, bool (U8SDKInterface::*ask)()) {
    return engine::ReplaySession::Answer(question, [ask] { return (Sdk().*ask)(); });
}

// On the desktop the back and home keys are left alone, even with a Java side to talk to.
bool RunsOnAndroid() {
    return engine::Application::GetPlatform() == engine::Platform::Android;
}

}  // namespace

engine::Ref<SDKManager> SDKManager::_instance;

SDKManager* SDKManager::Instance() {
    if (!_instance) {
        // The pacing is read first: without a configuration there is no half-built facade left
        // behind, and the next call tries again instead of adding another object.
        const GameConfig::AdvertPacing pacing = GameConfig::Current().advertPacing;
        engine::SceneObject& object = engine::SceneObject::Create(kObjectName);
        SDKManager& facade = object.AddComponent<SDKManager>();
        facade.intersDelay = pacing.interstitialDelaySeconds;
        facade.splashInterval = pacing.splashIntervalSeconds;
        _instance = &facade;
        U8SDKCallback::InitCallback();
        engine::SceneObject::KeepAcrossScenes(&object);
    }
    return _instance.Get();
}

void SDKManager::OnStart() {
    Events().RegisterClientEventListener(ClientEventType::ReturnGame, this);
}

void SDKManager::OnDestroy() {
    Events().UnRegisterClientEventListener(ClientEventType::ReturnGame, this);
}

void SDKManager::OnFrame() {
    if (RunsOnAndroid() && engine::Input::KeyDown(engine::Key::Back)) Exit();
    if (RunsOnAndroid() && engine::Input::KeyDown(engine::Key::Home)) Exit();
    offsetRealTime = static_cast<float>(engine::Time::RealTime()) - lastRealTime;
    lastRealTime = static_cast<float>(engine::Time::RealTime());
    Sdk().VideoRequest().Tick(engine::Time::RealTime());
    AdvancePacing();
}

void SDKManager::AdvancePacing() {
    // In the background the pending interstitial waits for the app to come back.
    if (!IsShow || inBackground) return;
    timer += offsetRealTime;
    // The ready flag is the Java side's to give: a request that falls due while it is still
    // starting is decided on the first frame after it is up.
    if (timer < intersDelay || !Sdk().CanAnswerNow()) return;
    if (Ask("interstitial ready", &U8SDKInterface::getIntersFlag)) Sdk().ShowInters();
    IsShow = false;
    timer = 0;
}

void SDKManager::OnAppPause(bool paused) {
    inBackground = paused;
    Sdk().VideoRequest().OnAppPause(paused, engine::Time::RealTime());
    if (paused) return;
    // A pending interstitial is decided afresh: a second of the app in the foreground from now,
    // unless this return decides about adverts itself.
    timer = 0;
    lastRealTime = static_cast<float>(engine::Time::RealTime());
    OfferOnReturn();
}

void SDKManager::OfferOnReturn() {
    U8SDKCallback* receiver = U8SDKCallback::InitCallback();
    if (!receiver->IsLogin && receiver->IsShowLogin) {
        if (cor) StopRoutine(*cor);
        cor = StartRoutine(WaitShowLogin());
        return;
    }
    // One interstitial at most greets the player, and none after a rewarded video: not even one
    // asked for before the app went away.
    IsShow = false;
    if (TimerTool::IsFirstShowInters) {
        ShowInters2();
    } else {
        TimerTool::IsFirstShowInters = true;
    }
}

engine::Routine SDKManager::WaitShowLogin() {
    co_await engine::WaitSeconds{kLoginRetryDelay};
    U8SDKCallback* receiver = U8SDKCallback::InitCallback();
    // Checked again because the login may have succeeded during the wait.
    if (!receiver->IsLogin && receiver->IsShowLogin) {
        Login();
        receiver->IsShowLogin = true;
    }
}

void SDKManager::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    if (type == ClientEventType::ReturnGame) TimerTool::IsFirstShowInters = false;
}

void SDKManager::Login() {
    if (U8SDKCallback::InitCallback()->IsLogin) {
        engine::Log::Info("玩家已经登录");
        return;
    }
    Sdk().Login();
}

void SDKManager::ShowInters() {
    // Asking again while a request is pending restarts the wait from zero.
    timer = 0;
    IsShow = true;
}

void SDKManager::ShowInters2() {
    if (inBackground) return;
    // Asked again when answered: the app may have gone to the background meanwhile.
    engine::Ref<SDKManager> self(this);
    Sdk().WhenAnswerable([self] {
        if (self && !self->inBackground && self->IsInterFlag()) Sdk().ShowInters();
    });
}

bool SDKManager::ShowReward() {
    if (!Ask("video ready", &U8SDKInterface::getVideoFlag)) return false;
    Events().DispatchClientEvent(ClientEventType::ReturnGame, {});
    Sdk().ShowReward();
    return true;
}

void SDKManager::ShowSplash() {
    if (TimerTool::IsHaveShowSplash) {
        // With an interval of 10, 9.9 s counts as 9 and gives an interstitial instead, while 10.0
        // s gives a splash. The early return leaves the stored time alone, so the interval still
        // runs from the last splash.
        if (TimerTool::GetSpawn() < splashInterval) {
            ShowInters2();
            return;
        }
        Sdk().ShowSplash();
    } else {
        Sdk().ShowSplash();
        TimerTool::IsHaveShowSplash = true;
    }
    TimerTool::SetLastDateTime();
}

void SDKManager::ShowBanner(const std::string& msg) {
    Sdk().ShowBanner(msg);
}
void SDKManager::HidenBanner() {
    Sdk().HideBanner();
}
void SDKManager::QueryGameDate(const std::string& url) {
    Sdk().queryGameData(url);
}
void SDKManager::Exit() {
    Sdk().Exit();
}
bool SDKManager::IsVideoFlag() {
    return Ask("video ready", &U8SDKInterface::getVideoFlag);
}
bool SDKManager::IsInterFlag() {
    return Ask("interstitial ready", &U8SDKInterface::getIntersFlag);
}
void SDKManager::WhenVideoFlagKnown(std::function<void(bool ready)> answer) {
    Sdk().WhenAnswerable([answer = std::move(answer)] {
        answer(Ask("video ready", &U8SDKInterface::getVideoFlag));
    });
}

void TimerTool::SetLastDateTime() {
    LastDateTime = engine::Time::WallClockMs();
}

int TimerTool::GetSpawn() {
    if (!LastDateTime) SetLastDateTime();
    const double seconds = std::trunc((engine::Time::WallClockMs() - *LastDateTime) / 1000.0);
    // A clock set years away must not overflow the 32-bit count.
    return static_cast<int>(std::clamp(seconds, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

namespace {
const engine::ProcessState::Registration kReset{engine::ProcessState::Stage::Game, [] {
                                                    TimerTool::IsHaveShowSplash = false;
                                                    TimerTool::IsFirstShowInters = true;
                                                    TimerTool::LastDateTime.reset();
                                                }};
}  // namespace
