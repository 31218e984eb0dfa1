#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/scene.h"

// A fresh world for every test, driven frame by frame, with the log captured.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        engine::Engine::Reset();
        engine::Log::SetQuiet(true);
        sink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
            (level == engine::Log::Level::Error ? errors : infos).emplace_back(text);
        });
    }
    ~EngineTest() override {
        engine::Engine::Reset();
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
    }

    // Registers a scene under this index and loads it at once.
    void Load(int index, engine::SceneManager::Builder builder, std::string name = "Test") {
        engine::SceneManager::Register(index, std::move(name), std::move(builder));
        engine::SceneManager::LoadNow(index);
    }

    engine::headless::Runner run;
    std::vector<std::string> infos;
    std::vector<std::string> errors;

  private:
    int sink_;
};
