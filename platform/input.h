#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math.h"

namespace engine {

enum class Key { Left, Right, A, D, Back, Home, Screenshot, Count };

// Everything the backends have fed the input since the last frame, as the frame will take it:
// what a replay keeps of each frame.
struct RawInput {
    std::uint8_t keys = 0;  // one bit per Key
    float stick = 0;
    bool pointerHeld = false;
    Vec2 pointer{0.0f};
    float scroll = 0;  // wheel steps not yet taken by a frame
    double lastPlayerActivity = 0;

    bool SamePointer(const RawInput& other) const {
        return pointerHeld == other.pointerHeld && pointer == other.pointer;
    }
};

// What the player does, as the game reads it. Backends (a window, the script driver, tests) feed
// the raw state; the loop turns it into per-frame edges. Pointer positions are screen pixels with
// y from the bottom, as cameras expect them.
class Input {
  public:
    // The raw axis "Horizontal": -1, 0 or 1 from the keys, or a stick's value.
    static float GetAxisRaw(std::string_view axis);
    // The steering pointer: mouse button 0 or the first touch, unless the press went to a control.
    static bool PointerHeld();
    static bool PointerPressedThisFrame();
    // The same edges as fixed steps see them: a press (or release) is seen by exactly one fixed
    // step, the first after it, even when it came in a frame that ran no step (most frames at
    // high display rates) or in a frame that runs several.
    static bool PointerPressedThisStep();
    static bool PointerReleasedThisStep();
    static Vec2 PointerPosition();
    static bool KeyDown(Key key);  // went down this frame
    static float ScrollWheel();    // wheel steps this frame, positive away from the player

    // --- fed by backends
    static void SetKey(Key key, bool down);
    static void SetStick(float horizontal);  // a game pad's stick or d-pad, -1..1
    static void SetPointer(bool held, Vec2 screenPosition);
    static void AddScroll(float steps);

    // --- the player's own hands: backends note every real device event (a key, the pointer, the
    // wheel, a stick), which the keys the game feeds itself (the autoplay bot) never do, so idle
    // time on a screen can be told from play.
    static void NotePlayerActivity();
    // Real time of the last noted event; minus infinity before any.
    static double LastPlayerActivity();

    // --- the raw pointer, for the UI's routing
    static bool RawPointerHeld();
    static bool RawPointerPressedThisFrame();
    static bool RawPointerReleasedThisFrame();
    // The UI took this press: the game does not see the pointer until it is released.
    static void CapturePointer();

    // Engine only: the replays' view of the backends' feed, read before a frame and put back
    // when one is played again.
    static RawInput Raw();
    static void SetRaw(const RawInput& raw);
    static void BeginFrame();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace engine
