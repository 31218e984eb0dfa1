#pragma once

#include "platform/camera.h"
#include "platform/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"

namespace desktop_test {

// A scene shaped like the game's: a camera looking down a lit tube, a brick ring with a gap, a
// ball off the axis, a ruby (the ring and the ruby glow where bloom is on), smoke puffs, and a HUD
// with a score, a Chinese title, a button, a faded badge and a scroll list. What the tests look at
// is reachable from here.
struct ArcadeScene {
    static constexpr float kTubeRadius = 2.5f;
    static inline const engine::Color kBackground{0.12f, 0.42f, 0.55f, 1.0f};
    static inline const engine::Color kTube{0.25f, 0.7f, 0.82f, 1.0f};
    static inline const engine::Color kRing{0.98f, 0.45f, 0.15f, 1.0f};
    static inline const engine::Color kBall{0.95f, 0.2f, 0.3f, 1.0f};
    static inline const engine::Color kButton{1.0f, 0.75f, 0.1f, 1.0f};
    static inline const engine::Color kItemA{0.2f, 0.8f, 0.3f, 1.0f};
    static inline const engine::Color kItemB{0.6f, 0.2f, 0.9f, 1.0f};

    engine::Camera* camera = nullptr;
    engine::MeshRenderer* ball = nullptr;
    engine::MeshRenderer* ring = nullptr;
    engine::MeshRenderer* ruby = nullptr;
    engine::Text* score = nullptr;
    engine::Text* title = nullptr;
    engine::Text* subtitle = nullptr;
    engine::Button* button = nullptr;
    engine::Image* buttonFace = nullptr;
    engine::CanvasGroup* badgeGroup = nullptr;
    engine::Image* badge = nullptr;
    engine::ScrollList* list = nullptr;
    engine::Image* listItem = nullptr;

    // Registers the scene as build index 1 and loads it now.
    static ArcadeScene& Load();
    static ArcadeScene& Current();

    void Build(engine::Scene& scene);
};

}  // namespace desktop_test
