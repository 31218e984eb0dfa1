/*
 * Drives the loaded game scene and checks the moving track together with what the spawner puts on
 * it: segment joins, speed, brick spacing, spawn timing, colours and rubies. A test loads the
 * scene, starts a run, advances the clock and reads positions back from the scene objects. The
 * tests over many spawns go through SpawnAndClear, which empties the region at every look and
 * keeps what it saw in a SpawnLog. Pipe::MOVE_SPEED is static and survives a scene load, so a test
 * that needs another speed sets it before loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine.h"
#include "platform/mesh_renderer.h"
#include "platform/time.h"
#include "tests/run/run_fixture.h"

namespace {

// Values come in child order, not sorted by depth, so an index keeps naming the same segment after
// it has jumped from the near end to the far one.
std::vector<float> SegmentZs(const GameManager& game) {
    std::vector<float> zs;
    for (engine::Transform* segment : game.pipeRegion->GetTransform().Children()) {
        zs.push_back(segment->LocalPosition().z);
    }
    return zs;
}

// Takes a copy, so sorting leaves the caller's child order alone. Depths of -20.5, -0.5, 19.5,
// 39.5, 59.5 and 79.5 give five joins of 20; fewer than two depths give none.
std::vector<float> Joins(std::vector<float> zs) {
    std::ranges::sort(zs);
    std::vector<float> joins;
    for (std::size_t i = 1; i < zs.size(); ++i) joins.push_back(zs[i] - zs[i - 1]);
    return joins;
}

// What the spawner produced, seen frame by frame: every brick and ruby once, in spawn order.
struct SpawnLog {
    struct Entry {
        engine::Ref<engine::SceneObject> object;
        bool isBrick;
        int colorIndex;
        engine::Vec3 localPosition;  // where the spawner put it, before the object's start
        double wallClockMs;
    };
    std::vector<Entry> entries;
    // By life token: a new object may reuse a destroyed one's address, never its token, which
    // the entries keep alive.
    std::set<const engine::LifeToken*> seen;

    void Look(const std::vector<engine::SceneObject*>& children) {
        for (engine::SceneObject* child : children) {
            // The insert reports false for a token already in the set, so an object that lives for
            // several frames is logged once.
            if (!seen.insert(child->Token().get()).second) continue;
            auto* brick = child->GetComponent<Brick>();
            // The index is -1 for anything without a Brick component, and the time is that of this
            // look, not of the spawn itself.
            entries.push_back({child, brick != nullptr, brick ? brick->colorIndex : -1,
                               child->GetTransform().LocalPosition(), engine::Time::WallClockMs()});
        }
    }
    std::vector<Entry> Bricks() const {
        std::vector<Entry> bricks;
        std::ranges::copy_if(entries, std::back_inserter(bricks),
                             [](auto& e) { return e.isBrick; });
        return bricks;
    }
};

class TrackTest : public RunTest {
  protected:
    // Runs with every spawned object removed as soon as it is seen, so that the spawner runs as
    // fast as its clock throttle lets it; records what came.
    SpawnLog SpawnAndClear(int spawns, double maxSeconds = 60) {
        SpawnLog log;
        run.RunUntil(
            [&] {
                // Logging comes before destroying, because the entry reads the component, colour
                // and position from the live object.
                log.Look(Spawned());
                for (engine::SceneObject* child : Spawned()) engine::SceneObject::Destroy(child);
                return static_cast<int>(log.Bricks().size()) >= spawns;
            },
            maxSeconds);
        return log;
    }
};

TEST_F(TrackTest, FirstRecycleJoinsExactlyTwentyAndALaterOneTwentyLessTheStep) {
    LoadScene();
    StartRun(0);
    GameManager& game = Game();
    // The first segment gets a positive depth only by being recycled to the far end, so this stops
    // at that very moment.
    ASSERT_TRUE(run.RunUntil([&] { return SegmentZs(game)[0] > 0; }, 5));
    EXPECT_EQ(SegmentZs(game)[0], 79.5f);
    EXPECT_EQ(Joins(SegmentZs(game)), (std::vector<float>(5, 20.0f)));

    // The second segment is recycled behind the first, which has already moved in that step.
    ASSERT_TRUE(run.RunUntil([&] { return SegmentZs(game)[1] > 0; }, 5));
    const std::vector<float> zs = SegmentZs(game);
    // The distance of 20 loses one step of 0.5, which leaves 19.5.
    EXPECT_EQ(zs[1] - zs[0], 19.5f);
    EXPECT_EQ(game.pipeRegion->GetTransform().Children().size(), 6u);
}

TEST_F(TrackTest, FortyNineThenFiftyReadsFiftyOneAndRaisesTheSpeedOnce) {
    LoadScene();
    StartRun();
    Game().SetScore(49);
    ASSERT_TRUE(run.RunUntil([this] { return Game().Score() >= 50; }, 5));
    EXPECT_EQ(Game().Score(), 50) << "scored by a passed brick after the frame's steps";
    EXPECT_EQ(Pipe::MOVE_SPEED, 0.5f);

    // The step that meets a score of 50 makes it 51 and adds 0.1 to the speed. The 20 frames after
    // it show that the rise is not repeated.
    Steps(1);
    EXPECT_EQ(Game().Score(), 51);
    EXPECT_EQ(Game().scoreTxt->GetText(), "51");
    // Written as a sum so that the test does the same float addition as the game and can compare
    // exactly.
    EXPECT_EQ(Pipe::MOVE_SPEED, 0.5f + 0.1f);
    run.Frames(20);
    EXPECT_EQ(Pipe::MOVE_SPEED, 0.5f + 0.1f);
}

TEST_F(TrackTest, SpeedCarriesOverToTheNextSceneAndMovesEverything) {
    Pipe::MOVE_SPEED = 0.7f;
    LoadScene();
    StartRun(0);
    // A segment from further up the row is measured, since one that got recycled during the three
    // steps would jump instead of moving back by 3 * 0.7 = 2.1.
    const float before = SegmentZs(Game())[2];
    Steps(3);
    EXPECT_NEAR(before - SegmentZs(Game())[2], 3 * 0.7f, 1e-4);
}

TEST_F(TrackTest, BricksAreSixteenApartAndTheFirstStandsAtFifty) {
    LoadScene();
    StartRun();
    ASSERT_EQ(LiveBricks().size(), 1u);
    EXPECT_EQ(LiveBricks()[0]->GetTransform().LocalPosition().z, 50.0f);
    // The next comes once the previous has come closer than z 24 (at 23.5 in steps of 0.5), 16
    // behind it, and only one per step.
    ASSERT_TRUE(run.RunUntil([this] { return LiveBricks().size() == 2; }, 5));
    EXPECT_LE(LiveBricks()[0]->GetTransform().LocalPosition().z, 23.5f);
    EXPECT_EQ(LiveBricks()[1]->GetTransform().LocalPosition().z, 23.5f + 16);
}

TEST_F(TrackTest, NoSpawnWhileTheRegionHoldsFourChildren) {
    LoadScene();
    // The fillers carry no Brick, which shows that the limit counts children of every kind.
    for (int i = 0; i < 4; ++i) engine::SceneObject::Create("Filler", Game().brickRegion.Get());
    StartRun(60);
    EXPECT_TRUE(LiveBricks().empty());

    // Three children are left, so one place is free and a single brick fills it.
    engine::SceneObject::Destroy(Spawned().front());
    run.Frames(3);
    EXPECT_EQ(LiveBricks().size(), 1u);
}

TEST_F(TrackTest, SpawnsAreAtLeastAHundredWallClockMillisecondsApart) {
    LoadScene();
    StartRun(0);
    const SpawnLog log = SpawnAndClear(6);
    const auto bricks = log.Bricks();
    ASSERT_EQ(bricks.size(), 6u);
    for (std::size_t i = 1; i < bricks.size(); ++i) {
        const double gap = bricks[i].wallClockMs - bricks[i - 1].wallClockMs;
        EXPECT_GT(gap, 100.0);
        // A spawn can only come on a step after the 100 ms are over, so two frames at 60 per
        // second are allowed on top, about 133.3 ms in all.
        EXPECT_LT(gap, 100.0 + 2 * 1000.0 / 60);
    }
}

TEST_F(TrackTest, ClockSetBackPausesSpawningUntilItPassesTheLastSpawn) {
    LoadScene();
    StartRun(2);
    ASSERT_EQ(LiveBricks().size(), 1u);
    // The last spawn now lies five seconds in the future. The region is emptied as well, so that
    // nothing but the clock can hold the next brick back.
    run.Clock().ShiftWallClock(-5000);
    for (engine::SceneObject* child : Spawned()) engine::SceneObject::Destroy(child);

    // Five seconds bring the clock back to about where it was set back, still within 100 ms of the
    // last spawn; the further 0.2 s go past that limit.
    run.RunFor(5.0);
    EXPECT_TRUE(Spawned().empty());
    run.RunFor(0.2);
    EXPECT_EQ(LiveBricks().size(), 1u);
}

TEST_F(TrackTest, ColoursComeInGroupsOfTen) {
    LoadScene();
    StartRun(0);
    const auto bricks = SpawnAndClear(60).Bricks();
    ASSERT_EQ(bricks.size(), 60u);
    std::set<int> groupColours;
    for (std::size_t group = 0; group < 6; ++group) {
        // The first brick of each group sets the colour that the other nine must share; the last
        // group covers bricks 50 to 59.
        const int colour = bricks[group * 10].colorIndex;
        groupColours.insert(colour);
        EXPECT_GE(colour, 0);
        EXPECT_LT(colour, GameManager::NUM_COLOR);
        for (std::size_t i = group * 10; i < group * 10 + 10; ++i) {
            EXPECT_EQ(bricks[i].colorIndex, colour) << "brick " << i;
        }
    }
    // Neighbouring groups may draw the same colour by chance, so this fails only if all six agree.
    EXPECT_GT(groupColours.size(), 1u) << "a new colour is drawn for every group";
}

TEST_F(TrackTest, BrickIsPaintedInItsColourWhenItStarts) {
    LoadScene();
    StartRun(2);
    Brick& brick = *LiveBricks().at(0);
    EXPECT_EQ(brick.renderers[0]->SharedMaterial(), brick.materials[brick.colorIndex]);
    EXPECT_NE(brick.renderers[0].Get(), Game().brickTemplates[0]->renderers[0].Get())
        << "the copy paints its own piece";
}

TEST_F(TrackTest, AboutOneSpawnInFourBringsARubyEightAheadOnTheWall) {
    LoadScene();
    StartRun(0);
    // At a little over 100 ms per spawn, 200 spawns take more than 20 seconds, well inside the
    // limit of 120.
    const SpawnLog log = SpawnAndClear(200, 120);
    int rubies = 0;
    for (std::size_t i = 0; i < log.entries.size(); ++i) {
        if (log.entries[i].isBrick) continue;
        ++rubies;
        // Guards the i - 1 below, which would wrap round if a ruby came first.
        ASSERT_GT(i, 0u);
        const SpawnLog::Entry& brick = log.entries[i - 1];
        ASSERT_TRUE(brick.isBrick) << "a ruby follows its brick";
        EXPECT_FLOAT_EQ(log.entries[i].localPosition.z, brick.localPosition.z + 8);
        const engine::Vec3 p = log.entries[i].localPosition;
        EXPECT_NEAR(std::hypot(p.x, p.y), 1.6f, 1e-4f);
    }
    // One in four of 200 is 50 with a standard deviation of about 6, so both bounds lie more than
    // three deviations away.
    EXPECT_GT(rubies, 30);
    EXPECT_LT(rubies, 70);
}

}  // namespace
