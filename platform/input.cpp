#include "platform/input.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/process_state.h"
#include "platform/time.h"

namespace engine {
namespace {

struct InputState {
    std::array<bool, static_cast<int>(Key::Count)> keys{};
    std::array<bool, static_cast<int>(Key::Count)> keysLastFrame{};
    std::array<bool, static_cast<int>(Key::Count)> keysDown{};
    // Went down since the last fixed step: a key tapped between two steps still steers one.
    std::array<bool, static_cast<int>(Key::Count)> keysPressedForStep{};
    float stick = 0;
    bool pointerHeld = false;
    bool pointerWasHeld = false;
    bool pointerPressed = false;
    bool pointerReleased = false;
    bool pointerCaptured = false;
    // Edges not yet seen by a fixed step.
    bool stepPressPending = false;
    bool stepReleasePending = false;
    Vec2 pointer{0.0f};
    float scrollPending = 0;
    float scroll = 0;
    double lastPlayerActivity = -std::numeric_limits<double>::infinity();
};

InputState& State() {
    static InputState state;
    return state;
}

bool Held(Key key) {
    const auto at = static_cast<std::size_t>(key);
    return State().keys[at] || State().keysPressedForStep[at];
}

}  // namespace

float Input::GetAxisRaw(std::string_view axis) {
    if (axis != "Horizontal") return 0;
    // Right and D together still count as 1, and opposite directions cancel to 0, in which case
    // the stick decides.
    float keys =
        static_cast<float>((Held(Key::Right) || Held(Key::D)) - (Held(Key::Left) || Held(Key::A)));
    if (keys != 0) return keys;
    // A stick counts once it is pushed past its dead zone, and then fully, as a raw axis does.
    float stick = State().stick;
    // For example 0.2 gives 0, while -0.5 gives -1.
    return std::fabs(stick) < 0.3f ? 0.0f : (stick > 0 ? 1.0f : -1.0f);
}

bool Input::PointerHeld() {
    return State().pointerHeld && !State().pointerCaptured;
}
bool Input::PointerPressedThisFrame() {
    return State().pointerPressed && !State().pointerCaptured;
}
bool Input::PointerPressedThisStep() {
    return State().stepPressPending && !State().pointerCaptured;
}
bool Input::PointerReleasedThisStep() {
    return State().stepReleasePending && !State().pointerCaptured;
}
Vec2 Input::PointerPosition() {
    return State().pointer;
}
bool Input::KeyDown(Key key) {
    return State().keysDown[static_cast<int>(key)];
}
float Input::ScrollWheel() {
    return State().scroll;
}

void Input::SetKey(Key key, bool down) {
    State().keys[static_cast<int>(key)] = down;
    if (down) State().keysPressedForStep[static_cast<int>(key)] = true;
}
void Input::SetStick(float horizontal) {
    State().stick = horizontal;
}
void Input::SetPointer(bool held, Vec2 screenPosition) {
    State().pointerHeld = held;
    State().pointer = screenPosition;
}
void Input::AddScroll(float steps) {
    State().scrollPending += steps;
}

void Input::NotePlayerActivity() {
    State().lastPlayerActivity = Time::RealTime();
}
double Input::LastPlayerActivity() {
    return State().lastPlayerActivity;
}

bool Input::RawPointerHeld() {
    return State().pointerHeld;
}
bool Input::RawPointerPressedThisFrame() {
    return State().pointerPressed;
}
bool Input::RawPointerReleasedThisFrame() {
    return State().pointerReleased;
}
void Input::CapturePointer() {
    State().pointerCaptured = true;
    // Drops a press that is still waiting, so a fixed step does not act on it after the capture
    // has ended.
    State().stepPressPending = false;
}

static_assert(static_cast<int>(Key::Count) <= 8, "a replay keeps the keys in one byte");

RawInput Input::Raw() {
    const InputState& s = State();
    RawInput raw;
    for (std::size_t i = 0; i < s.keys.size(); ++i) {
        if (s.keys[i]) raw.keys |= static_cast<std::uint8_t>(1u << i);
    }
    raw.stick = s.stick;
    raw.pointerHeld = s.pointerHeld;
    raw.pointer = s.pointer;
    raw.scroll = s.scrollPending;
    raw.lastPlayerActivity = s.lastPlayerActivity;
    return raw;
}

void Input::SetRaw(const RawInput& raw) {
    InputState& s = State();
    for (std::size_t i = 0; i < s.keys.size(); ++i) s.keys[i] = (raw.keys >> i) & 1u;
    s.stick = raw.stick;
    s.pointerHeld = raw.pointerHeld;
    s.pointer = raw.pointer;
    s.scrollPending = raw.scroll;
    s.lastPlayerActivity = raw.lastPlayerActivity;
}

void Input::BeginFrame() {
    InputState& s = State();
    for (std::size_t i = 0; i < s.keys.size(); ++i) {
        // Must come before keysLastFrame is overwritten, or no key would ever count as newly down.
        s.keysDown[i] = s.keys[i] && !s.keysLastFrame[i];
        s.keysLastFrame[i] = s.keys[i];
    }
    s.pointerPressed = s.pointerHeld && !s.pointerWasHeld;
    s.pointerReleased = !s.pointerHeld && s.pointerWasHeld;
    s.pointerWasHeld = s.pointerHeld;
    // A capture ends with a new press, or on the first frame after the release. It still holds on
    // the release frame itself, so the release stays hidden from the plain queries as well.
    if (s.pointerPressed || (!s.pointerHeld && !s.pointerReleased)) s.pointerCaptured = false;
    // Kept until a fixed step has run: a quick tap between two steps is seen by the next one as
    // a press and a release.
    if (s.pointerPressed) s.stepPressPending = true;
    // The release of a captured press is never queued, so a fixed step does not see a release
    // without its press.
    if (s.pointerReleased && !s.pointerCaptured) s.stepReleasePending = true;
    s.scroll = s.scrollPending;
    s.scrollPending = 0;
}

void Input::EndFixedStep() {
    State().keysPressedForStep = {};
    State().stepPressPending = false;
    State().stepReleasePending = false;
}

void Input::Reset() {
    State() = InputState{};
}

namespace {
// Makes ProcessState::ResetAll clear the input too, including held keys and a capture in progress.
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Input::Reset(); }};
}  // namespace

}  // namespace engine
