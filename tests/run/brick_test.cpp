/*
 * Places rings and rubies on a loaded track, moves the game on by frames or steps, and checks how
 * they turn, score, burst and disappear. The score at the moment a ring starts decides whether it
 * turns at once, so the order of StartRun, SetScore and Rings matters in each turning test. Random
 * draws are checked over many rings, with bounds wide enough for chance. Objects that may be
 * destroyed along the way are watched through engine::Ref, which turns false once they are gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/physics.h"
#include "platform/world.h"
#include "run/burst.h"
#include "tests/run/run_fixture.h"

namespace {

using Type = Brick::RotateType;

// A ring's turn about z, in degrees.
float RingAngle(const Brick& brick) {
    // A turn by a about z alone has z = sin(a/2) and w = cos(a/2), so twice atan2(z, w) gives a
    // back with its sign. For 60 degrees z is 0.5 and w about 0.866, which makes 30, doubled to
    // 60. A ring tilted about another axis would give a wrong angle.
    const engine::Quat q = brick.GetTransform().LocalRotation();
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

class BrickTest : public RunTest {
  protected:
    // The scene is loaded before each test body, so a test that needs other settings at load time
    // has to set them and call LoadScene again.
    void SetUp() override {
        RunTest::SetUp();
        LoadScene();
    }

    // Rings far ahead of the ball (so that nothing breaks it), four at a time so that the
    // spawner stays out of the way; returns them once they have started.
    std::vector<Brick*> Rings(int count, bool noOneWay = false) {
        std::vector<Brick*> rings;
        // The flag is set on the template before any ring is placed, and on every call, so that a
        // true left by an earlier call does not carry over.
        Game().brickTemplates[0]->noOneWay = noOneWay;
        for (int i = 0; i < count; ++i) rings.push_back(&PlaceBrick(5000.0f + 16 * i));
        run.Frame();
        return rings;
    }
};

// The angles run from -60 to 40; +60 is not among them. If the six are equally likely, 60 rings
// miss one of them about once in ten thousand tries.
TEST_F(BrickTest, StartsAtOneOfSixAnglesInTwentyDegreeSteps) {
    std::set<int> angles;
    // Rounded, because an angle worked back from a quaternion may come out as 19.9999 and would be
    // cut to 19.
    for (Brick* ring : Rings(60)) angles.insert(static_cast<int>(std::lround(RingAngle(*ring))));
    EXPECT_EQ(angles, (std::set<int>{-60, -40, -20, 0, 20, 40}));
}

TEST_F(BrickTest, TypesAreEvenAndNoOneWayRingsNeverTurnSteadily) {
    struct Case {
        bool noOneWay;
        std::set<Type> expected;
    };
    for (const Case& c : {Case{false, {Type::Static, Type::TwoWay, Type::OneWay}},
                          Case{true, {Type::Static, Type::TwoWay}}}) {
        std::map<Type, int> counts;
        for (Brick* ring : Rings(300, c.noOneWay)) counts[ring->GetRotateType()]++;
        std::set<Type> seen;
        for (auto& [type, n] : counts) {
            seen.insert(type);
            // An even draw gives 100 of each of three types, or 150 of each of two. The spread of
            // such a count is about 8 or 9, so 40 either way leaves ample room for chance.
            EXPECT_NEAR(n, 300.0 / c.expected.size(), 40) << static_cast<int>(type);
        }
        EXPECT_EQ(seen, c.expected);
        // Clears the first case's 300 rings, since the second case places its own at the same
        // distances.
        for (engine::SceneObject* child : Spawned()) engine::SceneObject::Destroy(child);
        run.Frame();
    }
}

TEST_F(BrickTest, NothingTurnsBeforeFifteen) {
    auto rings = Rings(30);
    StartRun(0);
    // Fourteen is the highest score below the limit. A ring turning at 0.8 a step would be 16
    // degrees on after the twenty steps.
    Game().SetScore(14);
    std::vector<float> before;
    for (Brick* ring : rings) before.push_back(RingAngle(*ring));
    Steps(20);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        EXPECT_FLOAT_EQ(RingAngle(*rings[i]), before[i]);
        EXPECT_EQ(rings[i]->OneWaySpeed(), 0.0f);
        EXPECT_EQ(rings[i]->TwoWaySpeed(), 0.0f);
    }
}

TEST_F(BrickTest, SpawnedPastFifteenTurnsAtOnceAndStillOnesWaitForATen) {
    StartRun(0);
    Game().SetScore(14);
    // These start at 14 and so stand still. The score then goes to 17 without stopping on a ten,
    // so nothing makes them draw a speed, while the rings placed after it start with one.
    auto still = Rings(20);
    Steps(1);
    Game().SetScore(17);
    auto fresh = Rings(20);
    Steps(10);
    for (Brick* ring : still) {
        EXPECT_EQ(ring->OneWaySpeed(), 0.0f);
        EXPECT_EQ(ring->TwoWaySpeed(), 0.0f);
    }
    for (Brick* ring : fresh) {
        // Each ring carries both speeds whatever its type; the type decides which one turns it.
        EXPECT_EQ(ring->OneWaySpeed(), 0.8f);
        EXPECT_EQ(ring->TwoWaySpeed(), 1.5f);
    }
}

TEST_F(BrickTest, OnATenEveryRingRedrawsAndKeepsItsLastDrawAfterwards) {
    auto rings = Rings(40);
    StartRun(0);
    // While the score stays at 20 the rings draw again on each step, so the speeds after the first
    // step are noted and compared with those after the second.
    Game().SetScore(20);
    Steps(1);
    std::vector<float> first;
    for (Brick* ring : rings) first.push_back(ring->OneWaySpeed());
    Steps(1);
    int changed = 0, full = 0;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const float speed = rings[i]->OneWaySpeed();
        EXPECT_TRUE(speed == 0.0f || speed == 0.8f);
        // One draw sets both speeds: they are zero together or full together.
        EXPECT_EQ(rings[i]->TwoWaySpeed(), speed == 0.0f ? 0.0f : 1.5f);
        changed += speed != first[i];
        full += speed != 0.0f;
    }
    // With an even draw about 20 of the 40 rings change and about 20 are at full speed, so these
    // bounds only fail when the draw is badly off or is not repeated.
    EXPECT_GT(changed, 5) << "each ring draws anew on every step";
    EXPECT_GT(full, 8);
    EXPECT_LT(full, 32);

    // No step runs between setting 21 and reading the speeds, so these are the last ones drawn at
    // 20, and five steps at 21 must leave them alone.
    Game().SetScore(21);
    std::vector<float> kept;
    for (Brick* ring : rings) kept.push_back(ring->OneWaySpeed());
    Steps(5);
    for (std::size_t i = 0; i < rings.size(); ++i) EXPECT_EQ(rings[i]->OneWaySpeed(), kept[i]);
}

TEST_F(BrickTest, EachTypeTurnsByItsRule) {
    // Rings spawned past fifteen keep their starting speeds.
    StartRun(0);
    Game().SetScore(17);
    auto rings = Rings(30);
    std::vector<float> before;
    for (Brick* ring : rings) before.push_back(RingAngle(*ring));
    Steps(1);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Brick& ring = *rings[i];
        // Clockwise means a falling angle about z, so a OneWay ring that is clockwise goes from 20
        // to 19.2 in one step.
        const float sign = ring.IsClockwise() ? -1.0f : 1.0f;
        const float turned = RingAngle(ring) - before[i];
        switch (ring.GetRotateType()) {
            case Type::Static:
                EXPECT_FLOAT_EQ(turned, 0.0f);
                break;
            case Type::OneWay:
                EXPECT_NEAR(turned, sign * 0.8f, 1e-3);
                break;
            case Type::TwoWay:
                // Only the size of the turn is checked, as a TwoWay ring may be going either way
                // at this moment.
                EXPECT_NEAR(std::abs(turned), 1.5f, 1e-3);
                break;
        }
    }
}

TEST_F(BrickTest, TwoWayRingSwingsBetweenAboutMinusAndPlusSixty) {
    // Rings spawned past fifteen keep their starting speeds.
    StartRun(0);
    Game().SetScore(17);
    auto rings = Rings(30);
    std::map<Brick*, std::pair<float, float>> range;
    // From -60 to 60 and back is 240 degrees, or 160 steps of 1.5, so 200 steps take every
    // swinging ring to both ends wherever it began.
    for (int step = 0; step < 200; ++step) {
        Steps(1);
        for (Brick* ring : rings) {
            // try_emplace puts in the pair of zeros on the first visit only and later hands back
            // the stored one. Zero lies inside the swing, so it cannot pass for an extreme.
            auto& [low, high] = range.try_emplace(ring, 0.0f, 0.0f).first->second;
            low = std::min(low, RingAngle(*ring));
            high = std::max(high, RingAngle(*ring));
        }
    }
    int swinging = 0;
    for (Brick* ring : rings) {
        if (ring->GetRotateType() != Type::TwoWay) continue;
        ++swinging;
        // The extreme may lie between 59.9 and 63.1 on either side, which leaves room for a last
        // step of 1.5 past 60.
        EXPECT_NEAR(range[ring].first, -61.5f, 1.6f);
        EXPECT_NEAR(range[ring].second, 61.5f, 1.6f);
    }
    // Without this the test would pass if no ring were TwoWay; about ten of the thirty should be.
    EXPECT_GT(swinging, 3);
}

TEST_F(BrickTest, ScoresOnceBelowMinusOneAndGoesBelowMinusTwelve) {
    auto rings = Rings(3);
    Brick& ring = *rings[0];
    int passed = 0;
    ring.onPassed.Add([&passed] { ++passed; });
    engine::Ref<Brick> ref(&ring);
    // Just short of -1, so that the next step of 0.5 is the one that scores.
    ring.GetTransform().SetLocalPosition({0, 0, -0.9f});
    StartRun(0);

    Steps(1);  // -1.4, past the ball
    run.Frame();
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(ring.IsScored());
    run.RunFor(0.4);
    EXPECT_EQ(passed, 1);
    float lastZ = 0;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            // The position is noted while the ring still exists, so lastZ ends as the last one
            // seen before it went. From -0.9 in steps of 0.5 that is -11.9, and the next would be
            // -12.4.
            if (ref) lastZ = ref->GetTransform().Position().z;
            return !ref;
        },
        2));
    EXPECT_LT(lastZ, -11.5f) << "it went in the frame it passed -12";
    EXPECT_GE(lastZ, -12.0f);
}

TEST_F(BrickTest, DoesNotScoreWhileTheRunStandsStill) {
    auto rings = Rings(3);
    int passed = 0;
    rings[0]->onPassed.Add([&passed] { ++passed; });
    // Already past -1, so only the standing run can hold the score back; it comes as soon as the
    // run starts.
    rings[0]->GetTransform().SetLocalPosition({0, 0, -2});
    run.Frames(5);
    EXPECT_EQ(passed, 0);
    StartRun(1);
    EXPECT_EQ(passed, 1);
}

TEST_F(BrickTest, TheBrickThatBrokeTheBallStillScoresAfterARevive) {
    // Set before the scene is loaded again, as SetUp has already loaded one without it.
    testBuild = true;
    LoadScene();
    StartRun(0);
    ASSERT_TRUE(run.RunUntil([this] { return !LiveBricks().empty(); }, 1));
    Brick& ring = *LiveBricks()[0];
    ring.GetTransform().SetLocalPosition({0, 0, 0});
    ring.GetTransform().SetRotation(engine::AngleAxis(180, {0, 0, 1}));  // its piece on the ball
    const int score = Game().Score();
    ASSERT_TRUE(run.RunUntil([this] { return Game().gameoverPanel->ActiveSelf(); }, 1));

    Game().ResurrectionPlay();
    ASSERT_TRUE(run.RunUntil([this, score] { return Game().Score() > score; }, 2));
    // Another brick could have raised the score, so the ring itself is asked. It must still exist
    // here, so the revive has to leave it on the track.
    EXPECT_TRUE(ring.IsScored());
}

TEST_F(BrickTest, RubyStandsStillUntilLiveAndGoesBelowMinusTwenty) {
    ::Ruby& ruby = engine::SceneObject::Instantiate(*Game().rubyTemplate, Game().brickRegion.Get());
    ruby.GetTransform().SetLocalPosition({0, kBallY, -10});
    engine::Ref<::Ruby> ref(&ruby);
    run.Frames(10);
    const float z = ruby.GetTransform().LocalPosition().z;
    EXPECT_EQ(z, -10.0f);
    // Only the distance from the axis is checked, whatever angle the ruby stands at.
    EXPECT_NEAR(std::hypot(ruby.GetTransform().Position().x, ruby.GetTransform().Position().y),
                1.6f, 1e-4);

    StartRun(0);
    float lastZ = 0;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (ref) lastZ = ref->GetTransform().Position().z;
            return !ref;
        },
        2));
    EXPECT_LT(lastZ, -19.5f);
    // From -10 in steps of 0.5 the twentieth lands on -20.0 itself, which this bound still allows.
    EXPECT_GE(lastZ, -20.0f);
}

TEST_F(BrickTest, RubyBurstsIntoFifteenFlungFragments) {
    ::Ruby& ruby = engine::SceneObject::Instantiate(*Game().rubyTemplate, Game().brickRegion.Get());
    ruby.GetTransform().SetLocalPosition({0, kBallY, 30});
    run.Frame();
    engine::Ref<::Ruby> ref(&ruby);
    ruby.ExplodeRuby();
    EXPECT_FALSE(ruby.Object().ActiveSelf());
    EXPECT_TRUE(ref) << "the burst alone keeps the ruby";
    EXPECT_EQ(Fragments::LiveCount(), 15);
    Steps(1);
    for (engine::SceneObject* root : engine::World::Get().AllRoots()) {
        if (root->Name() != "Fragment") continue;
        EXPECT_EQ(root->GetTransform().LocalScale(), engine::Vec3(5.0f));
        // The fragments have flown for a step, so a little downward speed is allowed for gravity.
        EXPECT_GE(root->GetComponent<engine::Body>()->velocity.y, -1.0f) << "flung upwards";
    }
    ruby.DestroyRuby();
    EXPECT_FALSE(ref);
    // The first 15 are still there and DestroyRuby adds 15 more, so fragments do not go away with
    // their ruby.
    EXPECT_EQ(Fragments::LiveCount(), 30);
}

}  // namespace
