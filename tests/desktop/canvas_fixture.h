#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

// An empty scene on a 720 x 1280 screen with one canvas, "Canvas", for tests of what the UI
// draws without a window.
class CanvasFixture : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Screen::SetSize(720, 1280);
        engine::SceneManager::Register(1, "Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadNow(1);
        canvas = &MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Screen::SetSize(720, 1280);
    }

    static engine::SceneObject& MakeCanvas(const std::string& name, int order) {
        auto& object = engine::SceneObject::Create(name);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Canvas>().sortingOrder = order;
        return object;
    }

    engine::SceneObject* canvas = nullptr;
};
