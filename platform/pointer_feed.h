#pragma once

#include <optional>

#include "platform/math.h"

namespace engine {

// Feeds a pointer (a mouse button, a finger, a script's pointer) to Input the way a hand moves
// it, so that the game sees every press and every drag whole. The loop reads the pointer once a
// frame, so a release in the frame of its press, or of a move, is held back to the next frame:
// the press is seen, and the move is dragged, before the pointer comes up.
class PointerFeed {
  public:
    // Before a frame's input: the release held back from the last frame.
    void BeginFrame();
    void Feed(bool held, Vec2 position);
    // Held as fed (a release held back counts as released).
    bool Held() const { return held_; }

  private:
    bool held_ = false;
    bool pressedOrMovedThisFrame_ = false;
    Vec2 position_{0.0f};
    std::optional<Vec2> heldBackRelease_;
};

}  // namespace engine
