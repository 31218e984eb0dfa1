/*
 * Turns hand-built SDL events into input state and checks what the game would read from it. Events
 * pass through an InputFeed into the static Input class, whose queries the tests then compare with
 * expected values. A test advances by calling Frame with that frame's events, and calls StepEnds
 * only where a fixed step is meant to have consumed the input. Because Input is static, its state
 * outlives a single test, so the fixture resets it on both sides. Parameterised suites repeat one
 * scenario over several keys or event kinds.
 */
#include "platform/desktop/input_feed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::desktop::InputFeed;
using engine::desktop::SurfaceMapping;

// Value-initialising the event zeroes the fields not set here, so a test depends only on type and
// scancode.
SDL_Event KeyEvent(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

// Coordinates are in window units from the top left, as SDL reports them. The which field stays
// zero, so the event does not carry SDL_TOUCH_MOUSEID and counts as a real mouse.
SDL_Event Button(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

class InputFeedTest : public testing::Test {
  protected:
    // The feed is a member and so new for each test, but Input is static and would carry held keys
    // over from the test before.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // One frame: the window's events, then the engine reads its input; a frame that runs a
    // fixed step ends it once what follows has been read.
    void Frame(std::initializer_list<SDL_Event> events) {
        // The order matters: the feed opens its frame before it takes events, and
        // Input::BeginFrame comes last so that the queries after it see this frame's events.
        feed.BeginFrame();
        for (const SDL_Event& e : events) feed.Handle(e, mapping);
        Input::BeginFrame();
    }
    void StepEnds() { Input::EndFixedStep(); }

    InputFeed feed;
    // A window of 360 x 640 drawn at twice the density.
    SurfaceMapping mapping{360, 640, 720, 1280};
};

struct KeyCase {
    SDL_Scancode code;
    float axis;
};

class SteeringKeys : public InputFeedTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(SteeringKeys, HoldSteersReleaseStops) {
    Frame({KeyEvent(GetParam().code, true)});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().axis);
    StepEnds();
    // No event arrives here, so the axis can only keep its value because the key is remembered as
    // held.
    Frame({});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().axis);
    StepEnds();
    Frame({KeyEvent(GetParam().code, false)});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

// At high display rates most frames run no fixed step: a key tapped and let go within them
// still steers the next step, once.
TEST_P(SteeringKeys, AQuickTapSteersTheNextStepOnce) {
    // Press and release arrive together, and no StepEnds follows until the axis has been read, so
    // the tap has to survive two further empty frames.
    Frame({KeyEvent(GetParam().code, true), KeyEvent(GetParam().code, false)});
    Frame({});
    Frame({});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().axis);
    StepEnds();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Keys, SteeringKeys,
                         testing::Values(KeyCase{SDL_SCANCODE_LEFT, -1},
                                         KeyCase{SDL_SCANCODE_A, -1},
                                         KeyCase{SDL_SCANCODE_RIGHT, 1},
                                         KeyCase{SDL_SCANCODE_D, 1}));

TEST_F(InputFeedTest, EscapeIsTheBackKey) {
    EXPECT_EQ(InputFeed::KeyOf(SDL_SCANCODE_ESCAPE), Key::Back);
    EXPECT_EQ(InputFeed::KeyOf(SDL_SCANCODE_AC_BACK), Key::Back);
    EXPECT_EQ(InputFeed::KeyOf(SDL_SCANCODE_F12), Key::Screenshot);
    EXPECT_EQ(InputFeed::KeyOf(SDL_SCANCODE_Q), std::nullopt);
}

TEST_F(InputFeedTest, ATapBetweenTwoFramesStillCountsOnce) {
    Frame({KeyEvent(SDL_SCANCODE_ESCAPE, true), KeyEvent(SDL_SCANCODE_ESCAPE, false)});
    EXPECT_TRUE(Input::KeyDown(Key::Back));
    // KeyDown clears with the next frame even though no fixed step has ended, unlike the tapped
    // axis above.
    Frame({});
    EXPECT_FALSE(Input::KeyDown(Key::Back));
    Frame({KeyEvent(SDL_SCANCODE_ESCAPE, true)});
    EXPECT_TRUE(Input::KeyDown(Key::Back));
}

TEST_F(InputFeedTest, MouseIsThePointerInSurfacePixelsFromTheBottom) {
    Frame({Button(true, 100, 40)});
    EXPECT_TRUE(Input::RawPointerPressedThisFrame());
    // The surface is twice the window: x is 100 * 2 = 200, and y is 40 * 2 = 80 from the top,
    // which is 1280 - 80 = 1200 from the bottom.
    EXPECT_EQ(Input::PointerPosition(), engine::Vec2(200, 1280 - 80));
    Frame({Button(false, 100, 40)});
    EXPECT_TRUE(Input::RawPointerReleasedThisFrame());
}

TEST_F(InputFeedTest, AClickBetweenTwoFramesIsPressedThenReleased) {
    Frame({Button(true, 10, 10), Button(false, 10, 10)});
    EXPECT_TRUE(Input::RawPointerPressedThisFrame());
    // The release came in the same frame as the press but is reported one frame later, so a reader
    // sees both edges in turn.
    Frame({});
    EXPECT_TRUE(Input::RawPointerReleasedThisFrame());
}

TEST_F(InputFeedTest, TheFirstTouchSteersAndOthersAreIgnored) {
    SDL_Event first{};
    first.type = SDL_FINGERDOWN;
    first.tfinger.fingerId = 7;
    // Finger coordinates are fractions of the window: 0.25 * 720 = 180 and 0.5 * 1280 = 640. Had
    // the second finger taken over, x would be 0.9 * 720 = 648.
    first.tfinger.x = 0.25f;
    first.tfinger.y = 0.5f;
    SDL_Event second = first;
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    Frame({first, second});
    EXPECT_TRUE(Input::RawPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), engine::Vec2(180, 640));
    SDL_Event lift = second;
    lift.type = SDL_FINGERUP;
    // Lifting finger 8, which never became the pointer, must not release the press that finger 7
    // still holds.
    Frame({lift});
    EXPECT_TRUE(Input::RawPointerHeld());
    lift.tfinger.fingerId = 7;
    Frame({lift});
    EXPECT_FALSE(Input::RawPointerHeld());
}

TEST_F(InputFeedTest, TouchCopiesOfMouseEventsAreSkipped) {
    SDL_Event copy = Button(true, 10, 10);
    // SDL marks mouse events synthesised from touches with this id; handling them too would feed
    // one touch in twice.
    copy.button.which = SDL_TOUCH_MOUSEID;
    Frame({copy});
    EXPECT_FALSE(Input::RawPointerHeld());
}

TEST_F(InputFeedTest, WheelScrolls) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only preciseY is set and the integer y stays 0, so the expected 2 must come from the precise
    // field.
    wheel.wheel.preciseY = 2;
    Frame({wheel});
    EXPECT_EQ(Input::ScrollWheel(), 2.0f);
    // A flipped wheel reports reversed values, so the same 2 has to read as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Frame({wheel});
    EXPECT_EQ(Input::ScrollWheel(), -2.0f);
}

TEST_F(InputFeedTest, PadStickAndDpadSteer) {
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // About -0.92 of full travel, yet the axis is expected to read exactly -1: the stick steers as
    // a key does, not in proportion.
    stick.caxis.value = -30000;
    Frame({stick});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    SDL_Event dpad{};
    dpad.type = SDL_CONTROLLERBUTTONDOWN;
    dpad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    // The stick has sent nothing new and is still pushed left, so this also checks that the d-pad
    // wins over it.
    Frame({dpad});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    dpad.type = SDL_CONTROLLERBUTTONUP;
    stick.caxis.value = 0;
    // Both sources have to let go for the axis to return to 0; a stick left at -30000 could still
    // steer.
    Frame({dpad, stick});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

// The name becomes the suffix of the generated test's name, so it must be unique in the list and
// use only letters, digits and underscores.
struct ActivityCase {
    const char* name;
    SDL_Event event;
    bool isPlayer;
};

SDL_Event OfType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event StickAt(Sint16 value) {
    SDL_Event e = OfType(SDL_CONTROLLERAXISMOTION);
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = value;
    return e;
}

class PlayerActivity : public InputFeedTest, public testing::WithParamInterface<ActivityCase> {};

TEST_P(PlayerActivity, OnlyTheHandsOnADeviceCount) {
    // After a reset the time is minus infinity, so a finite value later means that this one event
    // was counted as activity.
    EXPECT_EQ(Input::LastPlayerActivity(), -std::numeric_limits<double>::infinity());
    Frame({GetParam().event});
    EXPECT_EQ(std::isfinite(Input::LastPlayerActivity()), GetParam().isPlayer);
}

// KeyRelease uses Q, which KeyOf maps to nothing, so even a key without a game meaning counts. The
// two stick cases lie on either side of the rest zone: -20000 is about 61% of full travel, 1500
// under 5%.
INSTANTIATE_TEST_SUITE_P(
    Events, PlayerActivity,
    testing::Values(ActivityCase{"SteeringKey", KeyEvent(SDL_SCANCODE_LEFT, true), true},
                    ActivityCase{"AnyOtherKey", KeyEvent(SDL_SCANCODE_SPACE, true), true},
                    ActivityCase{"KeyRelease", KeyEvent(SDL_SCANCODE_Q, false), true},
                    ActivityCase{"MousePress", Button(true, 10, 10), true},
                    ActivityCase{"MouseMove", OfType(SDL_MOUSEMOTION), true},
                    ActivityCase{"Wheel", OfType(SDL_MOUSEWHEEL), true},
                    ActivityCase{"Touch", OfType(SDL_FINGERDOWN), true},
                    ActivityCase{"PadButton", OfType(SDL_CONTROLLERBUTTONDOWN), true},
                    ActivityCase{"StickPushed", StickAt(-20000), true},
                    ActivityCase{"StickAtRest", StickAt(1500), false},
                    ActivityCase{"PadUnplugged", OfType(SDL_CONTROLLERDEVICEREMOVED), false},
                    ActivityCase{"WindowEvent", OfType(SDL_WINDOWEVENT), false}),
    [](const testing::TestParamInfo<ActivityCase>& info) { return info.param.name; });

}  // namespace
