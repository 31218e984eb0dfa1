/*
 * Stages a crash in the main scene and samples it frame by frame, to show that the slow motion
 * changes only what is drawn. One test records the world twice, with the effect and without, and
 * compares the two recordings as text. Another measures how far each fragment's drawn position
 * trails its real one. The last asks the component for its clock directly, with no crash. Each
 * test loads the scene first, because the ball, the camera's component and its settings come from
 * it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/mesh_renderer.h"
#include "platform/physics.h"
#include "platform/state_dump.h"
#include "run/burst.h"
#include "scenes/crash_slow_motion.h"
#include "tests/game_scene_fixture/game_scene_test.h"

namespace {

class CrashSlowMotionTest : public GameSceneTest {
  protected:
    scenes::CrashSlowMotion& SlowMotion() {
        auto* slow =
            engine::SceneObject::Find("Main Camera")->GetComponent<scenes::CrashSlowMotion>();
        EXPECT_NE(slow, nullptr);
        return *slow;
    }

    // Starts a run, puts a brick piece on the ball, and yields every frame from there on.
    template <typename EachFrame>
    void CrashAndWatch(int frames, EachFrame eachFrame) {
        // The run gets ten frames before the piece appears, so the crash happens in play. The
        // piece is tagged, sized and placed before the next frame runs, so the first frame handed
        // to the callback may already contain the hit.
        Game().StartGame();
        run.Frames(10);
        engine::SceneObject& piece = engine::SceneObject::Create("Piece");
        piece.SetTag("Brick");
        piece.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
        piece.GetTransform().SetPosition(Game().player->GetTransform().Position());
        for (int i = 0; i < frames; ++i) {
            run.Frame();
            eachFrame();
        }
    }

    // What the rules and the dump can see this frame: the dump and where every fragment is.
    static std::string WorldSeen() {
        std::ostringstream seen;
        seen << engine::StateDump::Collect().dump();
        for (const auto& fragment : Fragments::Live()) {
            const engine::Vec3 at = fragment->GetTransform().Position();
            seen << ' ' << at.x << ',' << at.y << ',' << at.z;
        }
        return seen.str();
    }
};

constexpr int kWatchedFrames = 150;  // past the game-over screen and into the countdown

TEST_F(CrashSlowMotionTest, TheWorldGoesOnExactlyAsWithoutIt) {
    std::vector<std::string> withEffect;
    LoadMain();
    CrashAndWatch(kWatchedFrames, [&] { withEffect.push_back(WorldSeen()); });
    EXPECT_FALSE(SlowMotion().Playing());

    // The second recording needs the same fresh start as the first, so the fixture is taken down
    // and set up by hand. The framework's own TearDown then pairs with this second SetUp.
    TearDown();
    SetUp();
    std::vector<std::string> without;
    LoadMain();
    // Without a ball to watch the effect stays out of the second recording. This has to follow
    // LoadMain, which brings in the component being changed.
    SlowMotion().ball = {};
    CrashAndWatch(kWatchedFrames, [&] { without.push_back(WorldSeen()); });

    ASSERT_EQ(withEffect.size(), without.size());
    for (size_t frame = 0; frame < withEffect.size(); ++frame) {
        ASSERT_EQ(withEffect[frame], without[frame]) << "frame " << frame;
    }
    EXPECT_TRUE(Shown("Canvas/GameOverPanel"));
}

TEST_F(CrashSlowMotionTest, FragmentsAreDrawnBehindTheWorldThenCatchUp) {
    LoadMain();
    const engine::Vec3 centre = Game().player->GetTransform().Position();
    int laggingFrames = 0;
    bool sawPlaying = false;
    CrashAndWatch(kWatchedFrames, [&] {
        // Once the effect is over no drawn position may be left set, or a fragment would stay
        // pictured away from where it really is.
        if (!SlowMotion().Playing()) {
            for (const auto& fragment : Fragments::Live()) {
                EXPECT_FALSE(fragment->GetComponent<engine::MeshRenderer>()->drawnPosition);
            }
            return;
        }
        sawPlaying = true;
        for (const auto& fragment : Fragments::Live()) {
            const auto& drawn = fragment->GetComponent<engine::MeshRenderer>()->drawnPosition;
            ASSERT_TRUE(drawn);
            const float world = glm::length(fragment->GetTransform().Position() - centre);
            const float picture = glm::length(*drawn - centre);
            EXPECT_LE(picture, world + 1e-4f);
            // Being behind by more than 0.001 counts as lagging. The total must end above zero,
            // since a picture that simply matched the world would pass the check before this one.
            if (picture < world - 1e-3f) ++laggingFrames;
        }
    });
    EXPECT_TRUE(sawPlaying);
    EXPECT_GT(laggingFrames, 0);
}

TEST_F(CrashSlowMotionTest, PictureClockSlowsThenRejoinsTheWorldBeforeTheShardsGo) {
    LoadMain();
    const scenes::CrashSlowMotion& slow = SlowMotion();
    const float end = slow.slowSeconds + slow.catchUpSeconds;
    float last = 0.0f;
    for (float t = 0.0f; t <= end + 0.1f; t += 0.01f) {
        const float picture = slow.PictureTime(t);
        EXPECT_GE(picture, last - 1e-6f) << t;
        EXPECT_LE(picture, t + 1e-6f) << t;
        last = picture;
    }
    // Halfway through the slow part the clock is plain rate times time: with a rate of 0.25 and
    // 0.4 slow seconds, 0.2 s of world time would show as 0.05 s. At the end of the catch-up both
    // clocks agree.
    EXPECT_FLOAT_EQ(slow.PictureTime(slow.slowSeconds / 2), slow.rate * slow.slowSeconds / 2);
    EXPECT_FLOAT_EQ(slow.PictureTime(end), end);
    const auto* shard = Game().player->explodeTemplate->GetComponent<engine::Body>();
    ASSERT_NE(shard, nullptr);
    EXPECT_LT(end, shard->lifetime);
}

}  // namespace
