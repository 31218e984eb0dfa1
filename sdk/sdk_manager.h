#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "shell/i_client_event_listener.h"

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
    void ShowReward();
    void QueryGameDate(const std::string& url);
    void Exit();
    bool IsVideoFlag();
    bool IsInterFlag();

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

  private:
    engine::Routine WaitShowLogin();

    static engine::Ref<SDKManager> _instance;
};
