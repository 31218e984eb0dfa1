// The run so far, as the recording session hands it on: when, and that it is a whole replay
// ending where the run was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/replay_session.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::ReplayFile;
using engine::ReplaySession;

class ReplaySessionTest : public EngineTest {
  protected:
    ReplaySessionTest() {
        Load(0, [](engine::Scene& scene) { scene.CreateObject("ball"); });
        ReplaySession::StartRecording(engine::ReplayStart{});
        ReplaySession::KeepRunSoFar([this](const std::string& replay) {
            kept.push_back(replay);
            keptAtFrame = engine::Engine::FrameCount();
        });
    }

    // The last run kept, read back: every frame up to the one it was kept at, ending with the
    // state of that moment.
    ReplayFile LastKept() const {
        ReplayFile file = ReplayFile::Parse(kept.back());
        EXPECT_EQ(file.frameCount, keptAtFrame);
        EXPECT_EQ(nlohmann::json::parse(file.finalDump)["frame"].get<std::uint64_t>(), keptAtFrame);
        return file;
    }

    std::vector<std::string> kept;
    std::uint64_t keptAtFrame = 0;
};

TEST_F(ReplaySessionTest, TheRunSoFarIsKeptEveryHalfMinuteAndAsTheAppGoesAway) {
    run.RunFor(ReplaySession::kKeepSoFarEvery - 1);
    EXPECT_TRUE(kept.empty());
    run.RunFor(2);
    ASSERT_EQ(kept.size(), 1u);
    LastKept();

    engine::Application::PostPause(true);
    run.Frame();
    ASSERT_EQ(kept.size(), 2u) << "the frame that took the app away keeps the run";
    const ReplayFile away = LastKept();
    engine::ReplayFrame last;
    for (ReplayFile::Frames frames(away); frames.Next(last);) {
    }
    EXPECT_EQ(last.pauses, std::vector<bool>{true});
    run.Frames(10);
    EXPECT_EQ(kept.size(), 2u);
}

}  // namespace
