#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/mesh_renderer.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/world.h"
#include "progress/utils.h"
#include "run/burst.h"
#include "tests/run/run_fixture.h"
#include "tests/support/frames_until.h"

using Brevant::Utils;

namespace {

// Drag positions are given as fractions of the viewport and multiplied by this size to get pixels;
// a move of 0.05 across is 36 pixels.
constexpr float kWidth = 720;
constexpr float kHeight = 1280;

// The ball's angle around the tube, 0 at the bottom, positive towards +x.
float BallAngle(const Player& ball) {
    // Swapping the arguments and negating y puts zero at the bottom: (0, -r) gives atan2(0, r) = 0
    // degrees, and (r, 0) gives 90.
    const engine::Vec3 p = ball.GetTransform().Position();
    return glm::degrees(std::atan2(p.x, -p.y));
}

// Brings an angle into the range above -180 up to and including 180, so differences across the
// seam stay small: 350 becomes -10, and -180 becomes 180. std::fmod keeps the sign of its input,
// hence the two corrections.
float Wrapped(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180) wrapped -= 360;
    if (wrapped <= -180) wrapped += 360;
    return wrapped;
}

class PlayerTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        LoadScene();
        StartRun(0);
        // Rings far ahead so that nothing breaks the ball while it is steered.
        for (int i = 0; i < 4; ++i) PlaceBrick(5000.0f + 16 * i);
    }
    // Input is set through static calls and not held by the fixture, so a key or pointer left down
    // could steer the ball in the next test.
    void TearDown() override {
        engine::Input::SetKey(engine::Key::Right, false);
        engine::Input::SetPointer(false, {0, 0});
        RunTest::TearDown();
    }

    // One fixed step with the pointer held at this viewport x (and y).
    void DragStep(float viewportX, float viewportY = 0.5f) {
        engine::Input::SetPointer(true, {viewportX * kWidth, viewportY * kHeight});
        Steps(1);
    }

    // A ruby that has started (and turned itself) far ahead.
    ::Ruby& StartedRuby() {
        ::Ruby& ruby =
            engine::SceneObject::Instantiate(*Game().rubyTemplate, Game().brickRegion.Get());
        ruby.GetTransform().SetLocalPosition({0.0f, 0.0f, 9000.0f});
        Steps(1);
        return ruby;
    }
    // Just ahead of the ball: the next step brings it into contact.
    static void PutOnBall(::Ruby& ruby) { ruby.GetTransform().SetPosition({0.0f, kBallY, 0.25f}); }
};

TEST_F(PlayerTest, SeventyTwoKeyStepsMakeAFullCircleAndSteeringGoesOn) {
    engine::Input::SetKey(engine::Key::Right, true);
    Steps(1);
    EXPECT_NEAR(BallAngle(Ball()), 5.0f, 1e-3);
    // One step turns 5 degrees, so 72 steps make 360 and bring the ball back to the bottom. The
    // height check catches a drift in radius that the angle would hide, and three more steps show
    // that nothing stops at the full circle.
    Steps(71);
    EXPECT_NEAR(Wrapped(BallAngle(Ball())), 0.0f, 1e-2);
    EXPECT_NEAR(Ball().GetTransform().Position().y, kBallY, 1e-4);
    Steps(3);
    EXPECT_NEAR(BallAngle(Ball()), 15.0f, 1e-2);
}

TEST_F(PlayerTest, KeyWinsOverTheDragAndTheDragIsNotNoted) {
    engine::Input::SetKey(engine::Key::Right, true);
    DragStep(0.5f);
    DragStep(0.2f);
    // Two key steps give 2 * 5 = 10 degrees. The pointer moved by -0.3 meanwhile, which would have
    // turned the ball the other way had it counted.
    EXPECT_NEAR(BallAngle(Ball()), 10.0f, 1e-3);
    EXPECT_FALSE(Ball().LastPointer().has_value());
}

TEST_F(PlayerTest, FirstStepOfAPressDoesNotSteerTheSecondSteersByTheMove) {
    DragStep(0.5f);
    EXPECT_NEAR(BallAngle(Ball()), 0.0f, 1e-4);
    ASSERT_TRUE(Ball().LastPointer().has_value());

    // The move of 0.05 exceeds the 0.02 threshold, so the sensitivity rises from 200 to 202 before
    // it is applied: 0.05 * 202 = 10.1 degrees.
    DragStep(0.55f);
    EXPECT_EQ(Ball().DragSpeed(), 202.0f);
    EXPECT_NEAR(BallAngle(Ball()), (0.55f - 0.5f) * 202.0f, 1e-2);

    // A new press starts over: its first step does not steer even after a jump.
    engine::Input::SetPointer(false, {0, 0});
    Steps(1);
    const float before = BallAngle(Ball());
    // Measured from the old position, this press would be a move of -0.45 and turn the ball by
    // about 90 degrees.
    DragStep(0.1f);
    EXPECT_NEAR(BallAngle(Ball()), before, 1e-4);
}

// A drag, a release and a new press far from where the drag ended, the press landing in a
// frame with or without a fixed step, at the display rates players have: the new press never
// turns the ball on its own, and its second step steers by its own movement.
TEST_F(PlayerTest, ANewPressStartsFromItsOwnPositionAtEveryFrameRate) {
    auto hold = [](float x) { engine::Input::SetPointer(true, {x * kWidth, 0.5f * kHeight}); };
    for (double rate : {30.0, 60.0, 144.0}) {
        for (bool stepInPressFrame : {true, false}) {
            if (rate == 30.0 && !stepInPressFrame) continue;  // every frame runs a step
            SCOPED_TRACE(testing::Message()
                         << rate << " fps, a step in the press frame: " << stepInPressFrame);
            const double frame = 1.0 / rate;
            const int framesPerStep = static_cast<int>(std::ceil(engine::Time::kFixedStep / frame));
            auto frameAtRate = [&] { run.Frame(frame); };
            auto stepsUntil = [&](int target) {
                const int owed = target - FixedSteps();
                ASSERT_TRUE(FramesUntil([&] { return FixedSteps() >= target; }, frameAtRate,
                                        owed * framesPerStep + 1));
            };
            auto nextFrameSteps = [&] {
                return engine::Engine::FixedStepAlpha() * engine::Time::kFixedStep + frame + 1e-9 >=
                       engine::Time::kFixedStep;
            };
            hold(0.2f);
            stepsUntil(FixedSteps() + 3);
            hold(0.25f);
            stepsUntil(FixedSteps() + 3);
            engine::Input::SetPointer(false, {0, 0});
            stepsUntil(FixedSteps() + 2);
            // Frame and step times line up again at least once a second.
            ASSERT_TRUE(FramesUntil([&] { return nextFrameSteps() == stepInPressFrame; },
                                    frameAtRate, static_cast<int>(rate)))
                << "the drawing fraction never reached the step's edge";

            const float before = BallAngle(Ball());
            const int pressedAt = FixedSteps();
            hold(0.9f);
            run.Frame(frame);
            EXPECT_EQ(FixedSteps() > pressedAt, stepInPressFrame);
            stepsUntil(pressedAt + 1);
            EXPECT_NEAR(Wrapped(BallAngle(Ball()) - before), 0.0f, 1e-3) << "the press jumped";

            hold(0.95f);
            const float pressed = BallAngle(Ball());
            stepsUntil(FixedSteps() + 1);
            // A frame may run two steps; the second sees no movement and does not steer.
            const float steered = Wrapped(BallAngle(Ball()) - pressed);
            EXPECT_GE(steered, 0.05f * 200 - 1e-2f);
            EXPECT_LE(steered, 0.05f * 202 + 1e-2f);
            engine::Input::SetPointer(false, {0, 0});
            stepsUntil(FixedSteps() + 1);
        }
    }
}

struct DragCase {
    float pixels;  // movement per step, of a 720-pixel width
    float speedChange;
};

class DragSensitivityTest : public PlayerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragSensitivityTest, OnlyAMoveOfMoreThanTwoPercentRaisesIt) {
    // Five moves of 36 pixels raise the sensitivity to 210 and end at the middle.
    for (int i = 0; i <= 5; ++i) DragStep((180.0f + 36.0f * i) / kWidth);
    // Starting at 210 leaves room for the drop of 5; at the floor of 200 it would be clamped and
    // go unseen.
    ASSERT_EQ(Ball().DragSpeed(), 210.0f);
    // 14.4 pixels from the middle is a viewport move of the float nearest 0.02, not above it.
    DragStep((360.0f + GetParam().pixels) / kWidth);
    EXPECT_EQ(Ball().DragSpeed(), 210.0f + GetParam().speedChange);
}

// The size of the move counts, not its direction: 14.5 / 720 is about 0.0201 and raises the
// sensitivity both ways. A step at or below the threshold, a still pointer included, lowers it.
INSTANTIATE_TEST_SUITE_P(Threshold, DragSensitivityTest,
                         ::testing::Values(DragCase{14.4f, -5}, DragCase{14.5f, +2},
                                           DragCase{-14.5f, +2}, DragCase{0.0f, -5}));

TEST_F(PlayerTest, SensitivityStaysWithinItsLimits) {
    float x = 0.0f;
    DragStep(x);
    // Forty raises of 2 would lead from 200 to 280, so the cap at 260 must hold. Each move is
    // 0.025, just over the threshold, and the pointer ends at the right edge.
    for (int i = 0; i < 40; ++i) DragStep(x += 0.025f);
    EXPECT_EQ(Ball().DragSpeed(), 260.0f);
    // Twenty still steps would take off 100 and reach 160; the floor stops the fall at 200.
    for (int i = 0; i < 20; ++i) DragStep(x);
    EXPECT_EQ(Ball().DragSpeed(), 200.0f);
}

TEST_F(PlayerTest, TopTenthOfTheScreenDoesNotSteerButIsNoted) {
    DragStep(0.5f, 0.95f);
    DragStep(0.6f, 0.95f);
    EXPECT_NEAR(BallAngle(Ball()), 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(Ball().LastPointer()->x, 0.6f);
    // Steers from the 0.6 noted in the top strip, a move of 0.05. The factor 202 also shows that
    // the moves up there did not raise the sensitivity.
    DragStep(0.65f, 0.5f);
    EXPECT_NEAR(BallAngle(Ball()), 0.05f * 202.0f, 1e-2);
}

TEST_F(PlayerTest, BallSpinsAndSmokesOnlyWhileLive) {
    const engine::Quat before = Ball().GetTransform().LocalRotation();
    const int objects = engine::Engine::LiveObjectCount();
    Steps(1);
    // The inverse of the old rotation times the new one isolates the turn of this single step,
    // whatever orientation the ball had.
    EXPECT_NEAR(
        glm::degrees(glm::angle(glm::inverse(before) * Ball().GetTransform().LocalRotation())),
        15.0f, 1e-2);
    EXPECT_GT(engine::Engine::LiveObjectCount(), objects);

    Game().PauseGame();
    const engine::Quat paused = Ball().GetTransform().LocalRotation();
    Steps(5);
    EXPECT_EQ(Ball().GetTransform().LocalRotation(), paused);
}

TEST_F(PlayerTest, BrickWhileSuperOnlySoundsAndAfterFiveSecondsBreaks) {
    Ball().SuperStatus();
    engine::SceneObject& piece = PutBrickOnBall();
    Steps(2);
    EXPECT_TRUE(Ball().Object().ActiveSelf());
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_EQ(AudibleClips(), (std::vector<std::string>{"break"}));
    engine::SceneObject::Destroy(&piece);

    run.RunFor(5.1);
    EXPECT_FALSE(Ball().IsSuper());
    ASSERT_TRUE(CrashNow());
    EXPECT_FALSE(Ball().Object().ActiveSelf());
    // The crash starts the continue offer's countdown, which ticks.
    EXPECT_EQ(AudibleClips(), (std::vector<std::string>{"break", "break", "tick"}));
}

TEST_F(PlayerTest, SuperStatusBlinksForFiveSecondsAndEndsSolid) {
    ASSERT_TRUE(CrashNow());
    Ball().SuperStatus();
    EXPECT_TRUE(Ball().Object().ActiveSelf());
    auto* renderer = Ball().Object().GetComponent<engine::MeshRenderer>();
    float lowest = 1;
    const double start = engine::Time::GameTime();
    auto frame = [&] {
        run.Frame();
        lowest = std::min(lowest, renderer->SharedMaterial()->GetColor("_Color").a);
    };
    ASSERT_TRUE(FramesUntil([&] { return !Ball().IsSuper(); }, frame, 6 * 60))
        << "still blinking after six seconds";
    EXPECT_NEAR(engine::Time::GameTime() - start, 5.0, 2.0 / 60);
    EXPECT_LE(lowest, 0.0f);
    EXPECT_EQ(renderer->SharedMaterial()->GetColor("_Color").a, 1.0f);
    // The skin the fragments share did not blink.
    EXPECT_EQ(Ball().materials[0]->GetColor("_Color").a, 1.0f);
}

TEST_F(PlayerTest, CrashBurstsTheBallInItsSkin) {
    ASSERT_TRUE(CrashNow());
    EXPECT_EQ(Fragments::LiveCount(), 15);
    std::set<const engine::Material*> skins;
    for (engine::SceneObject* root : engine::World::Get().AllRoots()) {
        if (root->Name() != "Fragment") continue;
        skins.insert(root->GetComponent<engine::MeshRenderer>()->SharedMaterial().get());
        EXPECT_EQ(root->GetTransform().LocalScale(), engine::Vec3(0.1f));
        EXPECT_LT(glm::length(root->GetTransform().Position() - engine::Vec3(0, kBallY, 0)), 0.36f);
    }
    // A set with a single pointer means that all the fragments share the ball's own skin object,
    // not copies of it.
    EXPECT_EQ(skins, (std::set<const engine::Material*>{Ball().materials[0].get()}));
    run.RunFor(1.2);
    EXPECT_EQ(Fragments::LiveCount(), 0) << "fragments remove themselves";
}

TEST_F(PlayerTest, SameRubyTouchedTwiceCountsOnce) {
    ::Ruby& ruby = StartedRuby();
    PutOnBall(ruby);
    auto* collider = ruby.Object().GetComponent<engine::SphereCollider>();
    // Calls the handler twice with no step between, so the ruby still exists at the second contact
    // and its collected mark has to prevent a second count.
    Ball().OnTriggerEnter(*collider);
    Ball().OnTriggerEnter(*collider);
    EXPECT_EQ(Game().Ruby(), 1);
    EXPECT_TRUE(ruby.collected);
    EXPECT_EQ(AudibleClips(), (std::vector<std::string>{"ruby"}));
}

TEST_F(PlayerTest, TwoRubiesTouchedInOneStepBothCount) {
    // Held through Refs because collecting destroys the rubies, and the checks below ask whether
    // they are gone.
    engine::Ref<::Ruby> first(&StartedRuby());
    engine::Ref<::Ruby> second(&StartedRuby());
    PutOnBall(*first);
    PutOnBall(*second);
    Steps(1);
    EXPECT_EQ(Game().Ruby(), 2);
    EXPECT_EQ(Game().rubyTxt->GetText(), "2");
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // Each collected ruby bursts into 15 fragments, so two leave 30.
    EXPECT_EQ(Fragments::LiveCount(), 30);
}

TEST_F(PlayerTest, RandomSkinIsDrawnAmongOwnedOnes) {
    Utils::SetIsRandomBall(true);
    Utils::SetBallCount(3);
    Utils::SetBuyedBall(1);
    std::set<int> drawn;
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        // Every call draws again, so no reload is needed between seeds. Skin 0 is owned from the
        // start and 1 was bought, so 2 must not be drawn although three skins exist.
        Ball().UpdateBallMaterial();
        drawn.insert(Utils::GetCurrBall());
        EXPECT_EQ(Utils::GetSelectedBallIndex(), Utils::GetCurrBall());
        EXPECT_EQ(Ball().Object().GetComponent<engine::MeshRenderer>()->SharedMaterial(),
                  Ball().materials[Utils::GetCurrBall()]);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
}

}  // namespace
