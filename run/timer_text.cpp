#include "run/timer_text.h"

#include <cstdlib>
#include <string>

#include "sdk/sdk_manager.h"
#include "shell/c_utils.h"
#include "shell/sound.h"

namespace {
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

// At least two digits, zero-padded; a negative value keeps its sign in front ("-02").
std::string TwoDigits(int value) {
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}
}  // namespace

void TimerText::OnStart() {
    UpdateText();
    if (runOnStart) Run();
}

void TimerText::OnEnable() {
    Run();
    if (mBtnBack) mBtnBack->SetActive(false);
    if (mBtnReplay) mBtnReplay->SetActive(false);
}

void TimerText::OnDisable() {
    // The engine ends the counting routine with the object; the next showing starts afresh.
    isRunning = false;
    timeValue = kValueWhenHidden;
}

void TimerText::Run() {
    if (isRunning) return;
    if (timeValue > 0) {
        isRunning = true;
        StartRoutine(Count());
    } else {
        onCountDownComplete.Raise();
    }
}

void TimerText::Stop() {
    // A routine in its wait sees this only after one more Tick.
    isRunning = false;
}

void TimerText::ReStart() {
    isRunning = true;
    // Without this, a routine still in its wait would find isRunning true and count alongside the
    // new one.
    StopAllRoutines();
    StartRoutine(Count());
}

void TimerText::SetTime(int value) {
    timeValue = value > 0 ? value : 0;
    UpdateText();
}

void TimerText::AddTime(int value) {
    timeValue += value;
    UpdateText();
}

engine::Routine TimerText::Count() {
    while (isRunning) {
        UpdateText();
        // A countdown is heard as well as seen: a tick for each second it shows.
        if (!countUp && Sound::instance) Sound::instance->Play(Sound::Cue::Tick);
        co_await engine::WaitSeconds{1};
        Tick();
    }
}

void TimerText::Tick() {
    if (countUp) {
        timeValue += 1;
    } else if (timeValue != 0) {
        timeValue -= 1;
    } else {
        // Zero is shown for a full second first: from 3 the text reads 3, 2, 1, 0 and completion
        // comes after the fourth wait.
        Complete();
    }
}

void TimerText::Complete() {
    onCountDownComplete.Raise();
    SDKManager::Instance()->ShowInters2();
    if (mBtnBack) mBtnBack->SetActive(true);
    if (mBtnReplay) mBtnReplay->SetActive(true);
    // Cleared last, so a listener calling Run from the event above has no effect.
    isRunning = false;
}

std::string TimerText::FormatTime() const {
    // The fields of a time span: whole days dropped, hours not carried into minutes.
    const int hours = timeValue / kSecondsPerHour % kHoursPerDay;
    const int minutes = timeValue / kSecondsPerMinute % kSecondsPerMinute;
    const int seconds = timeValue % kSecondsPerMinute;
    // 3725 seconds read 01:02:05 with all fields, 01:02 without seconds and 02:05 without hours.
    // Other combinations of flags show the plain number.
    if (showHour && showMinute && showSecond) {
        return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    if (showHour && showMinute) return TwoDigits(hours) + ":" + TwoDigits(minutes);
    if (!showHour && showMinute && showSecond) {
        return TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    return std::to_string(timeValue);
}

void TimerText::UpdateText() {
    CExtension::SetText(Object(), FormatTime());
}
