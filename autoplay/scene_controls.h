#pragma once

#include "platform/ui/button.h"

namespace autoplay {

// The controls the bot works, where the game scene has them under its canvas.
inline constexpr const char* kPlayButton = "HomePanel/PlayButton";
inline constexpr const char* kReviveButton = "ContinuePanel/Card/ReviveButton";
inline constexpr const char* kReplayButton = "ContinuePanel/ReplayButton";
inline constexpr const char* kBackButton = "ContinuePanel/BackButton";

// The button at a path under the game scene's canvas; null when there is none.
engine::Button* FindButton(const char* path);

}  // namespace autoplay
