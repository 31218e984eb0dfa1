#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "shell/client_event_manager.h"

// The game's advert and login facade over the SDK interface, with the game's own rules: a paced
// interstitial about a second of real time after it is asked for, rewarded videos only when one
// is ready, an interstitial or a login retry on every return to the foreground, and splash
// adverts at most every 10 seconds (the pacing is the build's configuration, "advertPacing").
// Lives on its own object that survives scene loads.
class SDKManager : public engine::ComponentOf<SDKManager>, public IClientEventListener {
  public:
    static constexpr const char* kObjectName = "SDKManager";
    static constexpr double kLoginRetryDelay = 2.5;  // seconds of game time

    std::optional<engine::RoutineHandle> cor;
    bool IsAdOpen = true;
    float timer = 0;
    bool IsShow = false;
    float offsetRealTime = 0;
    float lastRealTime = 0;
    float intersDelay = 1.0f;  // seconds of real time from the request to the interstitial
    int splashInterval = 10;   // whole seconds between two splash adverts

    static SDKManager* Instance();

    void Login();
    void ShowBanner(const std::string& msg);
    void HidenBanner();
    void ShowSplash();
    void ShowInters();
    void ShowInters2();
    // False when no video was ready, and so none was asked for.
    bool ShowReward();
    void QueryGameDate(const std::string& url);
    void Exit();
    bool IsVideoFlag();
    bool IsInterFlag();
    // IsVideoFlag for an asker that must have the Java side's own answer: given at once, or as
    // soon as the Java side's start has ended, without holding up a frame.
    void WhenVideoFlagKnown(std::function<void(bool ready)> answer);

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

  private:
    engine::Routine WaitShowLogin();
    void AdvancePacing();
    // A login retry, or else an interstitial unless a rewarded video has just played.
    void OfferOnReturn();

    // The app is in the background: no advert is asked for.
    bool inBackground = false;

    static engine::Ref<SDKManager> _instance;
};

// Process-wide advert pacing state: whether a splash has been requested, whether the next return
// to the foreground may show an interstitial, and when the last splash was requested.
class TimerTool {
  public:
    static inline bool IsHaveShowSplash = false;
    static inline bool IsFirstShowInters = true;
    // The local wall clock, in milliseconds, at the last splash request; empty until then.
    static inline std::optional<double> LastDateTime;

    static void SetLastDateTime();
    // Whole seconds since LastDateTime, truncated toward zero (negative if the clock was set
    // back). With no LastDateTime yet, it becomes now first.
    static int GetSpawn();
};
