#include "autoplay/demo_banner.h"

#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "scenes/palette.h"
#include "scenes/ui_kit.h"

namespace autoplay {
namespace {

namespace colors = scenes::palette::ui;
using scenes::ui::Place;

constexpr int kOverEverything = 100;  // canvas order: above the game's own screens

}  // namespace

void AddDemoBanner(engine::SceneObject& demo) {
    engine::Scene* scene = engine::SceneManager::Active();
    if (!scene) return;
    demo.AddComponent<engine::RectTransform>();
    auto& canvas = demo.AddComponent<engine::Canvas>();
    canvas.scaleMode = engine::Canvas::ScaleMode::Expand;
    canvas.sortingOrder = kOverEverything;
    // Low on the screen, clear of the HUD's score and counters at the top.
    engine::SceneObject& pill =
        scenes::ui::Picture(*scene, "DemoBanner", demo, "rounded", colors::kPill,
                            Place::Anchored({0.5f, 0.0f}, {0, 150}, {520, 120}))
            .Object();
    scenes::ui::Label(*scene, "Title", pill, "演示", {44, colors::kGold, true},
                      Place::Centered({0, 22}, {480, 56}));
    scenes::ui::Label(*scene, "Hint", pill, "点击屏幕或按任意键回到主页",
                      {28, colors::kText, false}, Place::Centered({0, -28}, {480, 40}));
}

}  // namespace autoplay
