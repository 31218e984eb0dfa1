#pragma once

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

// A counter in whole seconds shown on its object's text: counts up or down, shows a plain number
// or zero-padded clock fields, ticks each second of a countdown, and announces when a countdown
// has run out. Showing its object
// starts it; hiding it resets it to 3.
class TimerText : public engine::ComponentOf<TimerText> {
  public:
    static constexpr int kValueWhenHidden = 3;

    bool countUp = true;
    bool runOnStart = false;
    int timeValue = 0;
    bool showHour = false;
    bool showMinute = true;
    bool showSecond = true;
    // Raised when a countdown reaches 0, and by Run when there is nothing to count.
    engine::Event<> onCountDownComplete;

  private:
    bool isRunning = false;

  public:
    // Hidden while the counter runs, shown when a countdown completes.
    engine::Ref<engine::SceneObject> mBtnBack;
    engine::Ref<engine::SceneObject> mBtnReplay;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void Run();
    void Stop();
    // Counts on from the current value, ending any routine still waiting.
    void ReStart();
    void SetTime(int value);
    void AddTime(int value);

    bool IsRunning() const { return isRunning; }
    // The text for the value under the display flags.
    std::string FormatTime() const;

  private:
    void UpdateText();
    engine::Routine Count();
    // One second's change of the value, or the completion of a countdown at 0.
    void Tick();
    void Complete();
};
