/*
 * BeginFrame must run before each frame's Feed calls: it delivers the release that Feed postponed,
 * then clears the press-or-move flag Feed sets.
 */
#include "platform/pointer_feed.h"

#include "platform/input.h"

namespace engine {

void PointerFeed::BeginFrame() {
    if (heldBackRelease_) Input::SetPointer(false, *heldBackRelease_);
    heldBackRelease_.reset();
    pressedOrMovedThisFrame_ = false;
}

void PointerFeed::Feed(bool held, Vec2 position) {
    if (held && (!held_ || position != position_)) pressedOrMovedThisFrame_ = true;
    // A new press cancels the postponed release, which would otherwise lift the pointer next
    // frame.
    if (held) heldBackRelease_.reset();
    // Reads the previous held_, so it must precede the assignment below.
    const bool holdBack = !held && held_ && pressedOrMovedThisFrame_;
    held_ = held;
    position_ = position;
    if (holdBack) heldBackRelease_ = position;
    Input::SetPointer(held || holdBack, position);
}

}  // namespace engine
