#pragma once

#include <optional>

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
