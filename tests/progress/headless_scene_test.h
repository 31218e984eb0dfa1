#pragma once

#include <functional>

#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "tests/progress/scrambled_store_test.h"

// A scrambled store in memory plus a headless engine running one scene made by the test.
class HeadlessSceneTest : public ScrambledStoreTest {
  protected:
    void SetUp() override {
        ScrambledStoreTest::SetUp();
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
    }

    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetQuiet(false);
        ScrambledStoreTest::TearDown();
    }

    // Builds the scene and runs its first frame, so that every object has started.
    void Load(const std::function<void(engine::Scene&)>& build) {
        engine::SceneManager::Register(0, "Test", build);
        engine::SceneManager::LoadNow(0);
        runner.Frame();
    }

    engine::headless::Runner runner;
};
