/*
 * Finds the fonts, then lays out texts and decodes pictures for one frame, handing the results
 * over through futures. The constructor starts Run, which does the font work at once and then
 * blocks on the plan. PrepareFrame fulfils that plan; Take fulfils an empty one if nobody has,
 * then collects the result. A plan whose scene is ready sends Run on to PrepareDrawing, which
 * covers the UI first and the world's textures after it.
 */
#include "platform/desktop/frame_preparation.h"

#include <utility>

#include "platform/camera.h"
#include "platform/desktop/draw_list.h"
#include "platform/desktop/ui_draw_list.h"
#include "platform/mesh_renderer.h"
#include "platform/own_thread.h"
#include "platform/startup_trace.h"

namespace engine::desktop {
namespace {

// The textures of the world's surfaces a frame would draw; none when the UI hides the world.
void PrepareWorld(int width, int height, PictureCache& pictures) {
    if (!Camera::Main().Get() || UiHidesWorld(width, height)) return;
    // The draw list is built with identity matrices because only the texture names are read from
    // it, not where anything stands.
    const auto anywhere = [](const MeshRenderer&) { return Mat4(1.0f); };
    for (const DrawItem& item : BuildDrawList(MeshRenderer::Active(), Mat4(1.0f), anywhere)) {
        const std::string& texture = item.renderer->SharedMaterial()->texture;
        if (!texture.empty()) pictures.Prepare(texture);
    }
}

// Lays out and rasterises the texts and decodes the pictures a frame of the scene as it stands
// would draw at width x height.
void PrepareDrawing(int width, int height, TextRenderer& texts, PictureCache& pictures) {
    for (const UiItem& item : BuildUiList(width, height)) {
        if (item.shape == UiShape::Text) {
            texts.Prepare(*item.text, item.rect, item.scale, item.clip);
        } else if (item.shape == UiShape::Picture) {
            StartupPhase phase("pictures");
            pictures.Prepare(item.image->sprite);
        }
    }
    StartupPhase phase("pictures");
    PrepareWorld(width, height, pictures);
}

}  // namespace

// Members are built in declaration order, so plan_ exists before ready_ takes its future;
// declaring ready_ earlier would break this.
FramePreparation::FramePreparation(std::filesystem::path fontSubsetDir)
    : ready_(std::async(kOwnThread, &FramePreparation::Run, std::move(fontSubsetDir),
                        plan_.get_future())) {}

FramePreparation::~FramePreparation() {
    // The future stops being valid once Take has emptied it, so the result is never collected
    // twice.
    if (ready_.valid()) Take();
}

void FramePreparation::PrepareFrame(int width, int height, SceneReady sceneReady) {
    planned_ = true;
    plan_.set_value({width, height, std::move(sceneReady)});
}

FramePreparation::Ready FramePreparation::Take() {
    // Without this empty plan, Run would wait forever in planned.get() and so would the caller.
    if (!planned_) PrepareFrame(0, 0, {});
    return ready_.get();
}

FramePreparation::Ready FramePreparation::Run(std::filesystem::path fontSubsetDir,
                                              std::future<Plan> planned) {
    Ready ready;
    {
        StartupPhase phase("fonts and labels");
        ready.fonts = std::make_unique<FontLibrary>(std::move(fontSubsetDir));
        if (!ready.fonts->Init(ready.error)) {
            ready.fonts.reset();
            return ready;
        }
    }
    // The font library lives on the heap, so its address holds when Ready is moved.
    ready.texts = std::make_unique<TextRenderer>(*ready.fonts);
    ready.pictures = std::make_unique<PictureCache>();
    Plan plan = planned.get();
    if (plan.sceneReady && plan.sceneReady()) {
        PrepareDrawing(plan.width, plan.height, *ready.texts, *ready.pictures);
    }
    return ready;
}

}  // namespace engine::desktop
