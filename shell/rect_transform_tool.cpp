#include "shell/rect_transform_tool.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

struct CanvasView {
    const engine::Canvas& canvas;
    const engine::Camera& camera;
};

// A UI element sits, in the world, on the canvas's plane in front of the camera, under the
// centre of its rectangle; anything else where its transform puts it.
engine::Vec3 WorldPosition(const engine::SceneObject& object, const CanvasView& view) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return object.GetTransform().Position();
    engine::Vec2 screen = rect->CanvasRect().Center() * view.canvas.ScaleFactor();
    return view.camera.ScreenToWorldPoint(
        {screen.x, screen.y, RectTransformTool::kCanvasPlaneDistance});
}

}  // namespace

engine::Vec2 RectTransformTool::ChildToCanvasCoord(const engine::SceneObject& child) {
    engine::SceneObject* canvasObject = engine::SceneObject::Find("Canvas");
    auto* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) throw std::runtime_error("no active UI canvas \"Canvas\" to place a point on");
    // The canvas is drawn over the main camera's view: that camera is its own camera too.
    const engine::Camera* camera = engine::Camera::Main().Get();
    if (!camera) return {0, 0};
    CanvasView view{*canvas, *camera};
    engine::Vec3 screen = camera->WorldToScreenPoint(WorldPosition(child, view));
    if (screen.z <= 0) return {0, 0};
    engine::Vec2 onCanvas = canvas->ScreenToCanvas({screen.x, screen.y});
    return onCanvas - canvas->Bounds().Center();
}

engine::Vec2 RectTransformTool::MousePointToCanvasPoint(const engine::SceneObject& _child) {
    engine::Vec2 point = ChildToCanvasCoord(_child);
    engine::Log::Info(PointText(point));
    return point;
}

std::string PointText(engine::Vec2 point) {
    // Rounded first, so that a hair below zero reads 0.0 rather than -0.0.
    auto tenths = [](float v) { return std::round(v * 10.0f) / 10.0f + 0.0f; };
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", tenths(point.x), tenths(point.y));
    return text;
}
