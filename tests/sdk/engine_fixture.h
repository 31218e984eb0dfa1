#pragma once

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/scene.h"

namespace pipeball::testing {

// A fresh engine with one empty scene loaded, driven frame by frame on the headless clock.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::Register(0, "Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadNow(0);
    }
    void TearDown() override { engine::Engine::Reset(); }

    engine::headless::Runner runner;
};

}  // namespace pipeball::testing
