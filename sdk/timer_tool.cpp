/*
 * Keeps the time of the last splash request and measures whole seconds from it on the wall clock,
 * so the result follows changes to the device's clock. The process reset restores all three shared
 * values.
 */
#include "sdk/timer_tool.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/process_state.h"
#include "platform/time.h"

void TimerTool::SetLastDateTime() {
    LastDateTime = engine::Time::WallClockMs();
}

int TimerTool::GetSpawn() {
    if (!LastDateTime) SetLastDateTime();
    // 9999 ms gives 9, and a clock set back by 1500 ms gives -1.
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
