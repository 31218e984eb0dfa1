#pragma once

#include <optional>
#include <random>
#include <string>

#include "balance/models.h"
#include "sdk/u8sdk_interface.h"

namespace balance {

// The channel SDK as the lab plays it, in the game's own process: adverts ready or not as the
// advert model says, a video that pauses the app while it plays and answers through the callback
// receiver as the Java side would, and a count of what was shown.
class SimulatedSdk : public U8SDKInterface {
  public:
    struct Shown {
        int interstitials = 0;
        int videos = 0;
    };

    SimulatedSdk(const AdvertModel& model, std::uint32_t seed);

    // Once a frame, before it: a video that has played to its end brings the app back and
    // answers. Returns how long the next frame should be: a video is skipped over in one frame.
    double BeforeFrame(double frame);
    const Shown& Count() const { return shown_; }

    void ShowInters() override;
    void ShowReward() override;
    bool getIntersFlag() override;
    bool getVideoFlag() override;

    void Login() override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void ShowSplash() override {}
    void Exit() override {}
    void queryGameData(const std::string&) override {}
    void Openforum() override {}
    bool getBigNativeFlag() override { return false; }
    void showBigNative() override {}
    void hideBigNative() override {}
    void checkBigNative() override {}
    void OpenMoreGame() override {}
    bool isSupportExit() override { return false; }

  private:
    // One advert slot: loading until a time, then ready, until it is shown.
    struct Slot {
        double fill;
        bool ready = false;
        double tryAt = 0;
    };
    struct Playing {
        double endsAt;
        bool watched;
    };

    bool Ready(Slot& slot);
    void Take(Slot& slot);
    void Answer(bool watched);

    AdvertModel model_;
    std::mt19937 random_;
    Slot video_;
    Slot interstitial_;
    std::optional<Playing> playing_;
    Shown shown_;
};

}  // namespace balance
