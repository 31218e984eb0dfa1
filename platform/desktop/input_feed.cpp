/*
 * Translates SDL events into the engine's keys, pointer, scroll and stick. In each frame
 * BeginFrame comes first, to deliver the releases held back from the last one, and then Handle
 * takes the events one by one. Keys and the pad's back buttons meet in FeedKey, which makes a
 * quick tap last until the next frame. The mouse and a single tracked finger share one pointer,
 * and all pads share one stick state, which FeedStick passes on whenever part of it changes.
 */
#include "platform/desktop/input_feed.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

// A stick resting near its centre jitters; only a push past the raw axis's dead zone is the player.
constexpr Sint16 kStickAtRest = 32767 * 3 / 10;

// Whether the player touched a device: any key, mouse or touch event, the wheel, a pad's button or
// a stick pushed. Pads coming and going are not the player.
bool IsPlayerActivity(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // The limit works out at 9830, so a value of 9830 either way is still rest and 9831 is
            // a push.
            return std::abs(static_cast<int>(event.caxis.value)) > kStickAtRest;
        default:
            return false;
    }
}

}  // namespace

// With an 800x600 window on a 1600x1200 surface, (100, 50) becomes (200, 1100): both axes double,
// then y is measured from the bottom. The window's sizes must not be zero, as they are divisors.
Vec2 SurfaceMapping::FromWindow(float x, float y) const {
    float sx = static_cast<float>(surfaceWidth) / static_cast<float>(windowWidth);
    float sy = static_cast<float>(surfaceHeight) / static_cast<float>(windowHeight);
    return {x * sx, static_cast<float>(surfaceHeight) - y * sy};
}

// Touches come as fractions of the window, so its size is not needed: (0.25, 0.25) on a 1600x1200
// surface is (400, 900).
Vec2 SurfaceMapping::FromTouch(float x, float y) const {
    return {x * static_cast<float>(surfaceWidth), (1.0f - y) * static_cast<float>(surfaceHeight)};
}

InputFeed::~InputFeed() {
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
}

// Scancodes name places on the keyboard, not letters, so A and D stay where they are on a US
// layout whatever the player's layout prints there.
std::optional<Key> InputFeed::KeyOf(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        case SDL_SCANCODE_HOME:
        case SDL_SCANCODE_AC_HOME:
            return Key::Home;
        case SDL_SCANCODE_F12:
            return Key::Screenshot;
        default:
            return std::nullopt;
    }
}

// Must run before the frame's first event. Once pressedThisFrame_ is emptied, a release of a key
// pressed in an earlier frame goes straight through.
void InputFeed::BeginFrame() {
    for (engine::Key key : heldBackReleases_) Input::SetKey(key, false);
    heldBackReleases_.clear();
    pressedThisFrame_.clear();
    pointer_.BeginFrame();
}

void InputFeed::FeedKey(engine::Key key, bool down) {
    if (down) {
        pressedThisFrame_.push_back(key);
        // A key that goes down, up and down again within one frame is still held, so its waiting
        // release is cancelled; otherwise the next BeginFrame would let go of it under the
        // player's finger.
        std::erase(heldBackReleases_, key);
        if (key == Key::Screenshot) screenshotRequested_ = true;
        Input::SetKey(key, true);
    } else if (std::find(pressedThisFrame_.begin(), pressedThisFrame_.end(), key) !=
               pressedThisFrame_.end()) {
        heldBackReleases_.push_back(key);
    } else {
        Input::SetKey(key, false);
    }
}

bool InputFeed::TakeScreenshotRequest() {
    bool requested = screenshotRequested_;
    screenshotRequested_ = false;
    return requested;
}

bool InputFeed::Handle(const SDL_Event& event, const SurfaceMapping& mapping) {
    // Noted before the event is sorted, so input that has no effect below, such as a right click
    // or an unmapped key, still counts as the player being there.
    if (IsPlayerActivity(event)) Input::NotePlayerActivity();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A repeat is not a new press; feeding it would put the key in pressedThisFrame_ again
            // and delay its real release.
            if (event.key.repeat) return true;
            if (auto key = KeyOf(event.key.keysym.scancode))
                FeedKey(*key, event.type == SDL_KEYDOWN);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches are read as touches; SDL's copies of them as mouse events are skipped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return true;
            }
            pointer_.Feed(event.type == SDL_MOUSEBUTTONDOWN,
                          mapping.FromWindow(static_cast<float>(event.button.x),
                                             static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) return true;
            // A move keeps the button as it was and changes only the position.
            pointer_.Feed(pointer_.Held(), mapping.FromWindow(static_cast<float>(event.motion.x),
                                                              static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEWHEEL: {
            float steps = event.wheel.preciseY;
            // SDL reports a flipped wheel with its sign reversed, so it is turned back here.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            Input::AddScroll(steps);
            return true;
        }
        case SDL_FINGERDOWN:
            // The first finger owns the pointer until it lifts; others are ignored, so a second
            // touch cannot make the pointer jump.
            if (finger_) return true;
            finger_ = event.tfinger.fingerId;
            pointer_.Feed(true, mapping.FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (!finger_ || *finger_ != event.tfinger.fingerId) return true;
            // Forgotten on lifting, so that the next finger down can take over; the feed below
            // still passes on the place where it lifted.
            if (event.type == SDL_FINGERUP) finger_.reset();
            pointer_.Feed(event.type == SDL_FINGERMOTION,
                          mapping.FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL gives a device index when a pad is added but an instance id when one is removed,
            // and the two must not be mixed.
            OpenController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PadButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            PadAxis(event.caxis.axis, event.caxis.value);
            return true;
        default:
            return false;
    }
}

void InputFeed::OpenController(int deviceIndex) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        controllers_.push_back(controller);
    }
}

void InputFeed::CloseController(SDL_JoystickID id) {
    std::erase_if(controllers_, [id](SDL_GameController* controller) {
        // The id is asked for before the controller is closed, because its joystick goes with it.
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != id) return false;
        SDL_GameControllerClose(controller);
        return true;
    });
    // A pad unplugged while pushed sends nothing more to undo the push, so the shared state is
    // cleared. This also drops what another pad is holding until its next event.
    padAxis_ = 0;
    padLeft_ = padRight_ = false;
    FeedStick();
}

void InputFeed::PadButton(Uint8 button, bool down) {
    if (button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) padLeft_ = down;
    if (button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) padRight_ = down;
    if (button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_BACK) {
        FeedKey(Key::Back, down);
    }
    FeedStick();
}

void InputFeed::PadAxis(Uint8 axis, Sint16 value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX) return;
    // The raw range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
    padAxis_ = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    FeedStick();
}

// The d-pad, when held, overrides the stick.
void InputFeed::FeedStick() {
    // Right alone gives 1 and left alone -1. Both together cancel to 0, which counts as not held,
    // so the stick shows through.
    float dpad = static_cast<float>(padRight_) - static_cast<float>(padLeft_);
    Input::SetStick(dpad != 0 ? dpad : padAxis_);
}

}  // namespace engine::desktop
