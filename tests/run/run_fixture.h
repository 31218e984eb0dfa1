#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/runner.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "run/game_manager.h"

// A small game scene for the run's tests: a camera, the sound player, plain panels, two segment
// templates, one brick ring whose only breakable piece sits at the top of the tube (the ball
// rides at the bottom, so it passes every ring unless the test says otherwise), a ruby, fragment
// and smoke templates, and the ball at (0, -1.6, 0). The store is in memory, the seed fixed and
// the log captured.
class RunTest : public ::testing::Test {
  public:
    static constexpr int kGameScene = 1;
    static constexpr float kBallY = -1.6f;

  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene as build index 1 and runs its first frame.
    void LoadScene();

    GameManager& Game() const { return *GameManager::instance; }
    Player& Ball() const { return *Game().player; }
    TimerText& Countdown() const { return *Game().continueTimer; }

    // Fixed steps since the test began.
    int FixedSteps() const { return fixedSteps_; }
    // Frames until `count` more fixed steps have run (a headless frame runs at most one).
    void Steps(int count = 1);

    // The run as the player starts it from the home screen, then `frames` frames.
    void StartRun(int frames = 1);
    // A brick piece placed on the ball, so that the next physics pass is a crash.
    engine::SceneObject& PutBrickOnBall();
    // Steps until the game-over screen is up; false when it never comes.
    bool CrashNow();

    std::vector<engine::SceneObject*> Spawned() const;
    std::vector<Brick*> LiveBricks() const;
    std::vector<::Ruby*> LiveRubies() const;
    // Spawns a brick of the scene's template under brickRegion at this local z, as the
    // spawner would place it; returns it after its start.
    Brick& PlaceBrick(float z);

    bool Logged(const std::string& line) const;
    int CountLogged(const std::string& line) const;
    std::vector<std::string> AudibleClips() { return run.Audio().AudibleClips(); }

    engine::headless::Runner run;
    std::vector<std::string> infos;
    std::vector<std::string> errors;

    // Options read when the scene is built.
    bool testBuild = false;

  private:
    int sink_ = 0;
    int fixedSteps_ = 0;
};
