#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/pointer_feed.h"

namespace engine::desktop {

// Window pixels to the drawing surface's pixels (they differ on high-density screens).
struct SurfaceMapping {
    int windowWidth = 1;
    int windowHeight = 1;
    int surfaceWidth = 1;
    int surfaceHeight = 1;

    // A window position (y down) as surface pixels with y from the bottom.
    Vec2 FromWindow(float x, float y) const;
    // A touch position (0..1, y down) as surface pixels with y from the bottom.
    Vec2 FromTouch(float x, float y) const;
};

// Turns SDL's keyboard, mouse, touch, wheel and game pad events into the engine's input. A key
// or a click that goes down and up between two frames still counts: its release is held back to
// the next frame, so the game sees it down once.
class InputFeed {
  public:
    InputFeed() = default;
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;
    ~InputFeed();

    // Before a frame's events: releases held back from the last frame.
    void BeginFrame();
    // True when the event was input (and has been fed).
    bool Handle(const SDL_Event& event, const SurfaceMapping& mapping);
    // The screenshot key went down since the last call.
    bool TakeScreenshotRequest();

    // The engine key a physical key stands for, if any.
    static std::optional<Key> KeyOf(SDL_Scancode scancode);

  private:
    void FeedKey(engine::Key key, bool down);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id);
    void PadButton(Uint8 button, bool down);
    void PadAxis(Uint8 axis, Sint16 value);
    void FeedStick();

    std::vector<engine::Key> pressedThisFrame_;
    std::vector<engine::Key> heldBackReleases_;
    PointerFeed pointer_;
    std::optional<SDL_FingerID> finger_;
    bool screenshotRequested_ = false;
    std::vector<SDL_GameController*> controllers_;
    float padAxis_ = 0;
    bool padLeft_ = false;
    bool padRight_ = false;
};

}  // namespace engine::desktop
