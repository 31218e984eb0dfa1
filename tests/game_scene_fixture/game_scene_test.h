#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/runner.h"
#include "platform/scene_object.h"
#include "run/game_manager.h"

// The real game scene "Main", loaded headless with the store in memory, the build's
// configuration, a fixed seed, a fresh process speed and the log captured.
class GameSceneTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds "Main" as build index 1 and runs its first frame.
    void LoadMain();

    GameManager& Game() const { return *GameManager::instance; }
    // Whether an object is active at a path from a root ("Canvas/HomePanel/PlayButton").
    bool Shown(const std::string& path) const;
    // Clicks the control at the path as the player would; fails the test when it is not shown.
    void Click(const std::string& path);
    bool Logged(const std::string& line) const;
    // Puts a brick piece on the ball and runs until the game-over screen is up.
    void Crash();

    engine::headless::Runner run;
    std::vector<std::string> infos;
    std::vector<std::string> errors;

  private:
    int sink_ = 0;
};
