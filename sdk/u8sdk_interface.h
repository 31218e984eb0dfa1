#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/reward_video_request.h"

// The game's one way to the channel SDK: the request operations, and the result callbacks that
// the callback receiver fires when the SDK reports back. Each slot holds one callback, kept
// until it is replaced.
class U8SDKInterface {
  public:
    using RewardVideo = std::function<void(const std::string& code)>;
    using InitSDKSuccessful = std::function<void()>;
    using InitSDKFail = std::function<void()>;
    using LoginSuccess = std::function<void()>;
    using LoginFail = std::function<void()>;
    using LoginOut = std::function<void()>;
    using SwitchAccount = std::function<void()>;
    using ResourceResult = std::function<void(const std::string& msg)>;

    RewardVideo OnRewardVideo;
    // Set, like OnRewardVideo, just before asking for a video, by an asker that must hear when
    // its video goes unanswered; the request takes it, so the next asker starts without one.
    RewardVideoRequest::Unanswered OnRewardVideoUnanswered;
    InitSDKSuccessful OnInitSDKSuccessful;
    InitSDKFail OnInitSDKFail;
    LoginSuccess OnLoginSuccess;
    LoginFail OnLoginFail;
    LoginOut OnLoginOut;
    SwitchAccount OnSwitchAccount;
    ResourceResult OnResourceResult;

    // The process's one interface, created on first use: over the Java side when one is running,
    // one that keeps the requests while it starts, otherwise the default that only logs. A failure
    // to reach the Java side's activity reaches the caller, and the next call tries again.
    static U8SDKInterface* Instance();
    // The next Instance() builds a fresh one (the process reset).
    static void Forget() { _instance.reset(); }
    // Instance() answers with this one until the next process reset: a lab that plays the channel
    // SDK's part in the game's own process.
    static void Use(std::unique_ptr<U8SDKInterface> standIn) { _instance = std::move(standIn); }
    // While the Java side starts on a thread of its own, Instance() keeps the game's requests.
    // Engine thread, once the start's outcome is set: they go to the Java side, in order, or are
    // dropped with one log line when it did not start.
    static void CatchUpWithJavaSide();
    // Drops the kept requests with one log line that starts with `why` (a quit before the Java
    // side is up).
    static void DropKeptRequests(std::string_view why);

    virtual ~U8SDKInterface() = default;

    // A rewarded video has been asked for and not answered yet: from the request until its
    // result arrives, the request fails or it is given up on. Every control that asks for a
    // video stays unclickable meanwhile (RewardVideoLock), so a second tap cannot find the
    // video gone.
    bool IsRewardVideoInFlight() const { return rewardVideo.InFlight(); }
    RewardVideoRequest& VideoRequest() { return rewardVideo; }

    // Whether a question to the channel SDK can be answered without waiting: not while the Java
    // side is still starting.
    virtual bool CanAnswerNow() const { return true; }
    // Runs `task` once the questions it asks can be answered: at once, or on the engine's thread
    // when the Java side's start has ended, however it ended.
    virtual void WhenAnswerable(std::function<void()> task) { task(); }

    virtual void Login() = 0;
    virtual void ShowBanner(const std::string& msg) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowSplash() = 0;
    virtual void ShowInters() = 0;
    virtual void ShowReward() = 0;
    virtual void Exit() = 0;
    virtual void queryGameData(const std::string& Url) = 0;
    virtual void Openforum() = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual bool getIntersFlag() = 0;
    virtual bool getVideoFlag() = 0;
    virtual void showBigNative() = 0;
    virtual void hideBigNative() = 0;
    virtual void checkBigNative() = 0;
    virtual void OpenMoreGame() = 0;
    virtual bool isSupportExit() = 0;

  protected:
    // The video request is on its way: its result goes to the handlers set for it.
    void BeginRewardVideo();

  private:
    static std::unique_ptr<U8SDKInterface> _instance;
    RewardVideoRequest rewardVideo;
};
