#pragma once

namespace autoplay {

// The idle home screen: the game scene's controller waits in READY with its home panel up and
// nothing over it (no shop, settings or dialog), so that a press on the play button would reach
// the play button.
bool HomeScreenShown();

}  // namespace autoplay
