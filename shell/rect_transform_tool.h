#pragma once

#include <string>

#include "platform/math.h"

namespace engine {
class SceneObject;
}

// Where a scene object lies on the UI canvas "Canvas", in the local units of the canvas's
// rectangle (the origin at its centre), so a label can be placed over it.
class RectTransformTool {
  public:
    // The object's world position, projected with the scene's main camera and taken into the
    // canvas through the canvas's own camera; (0, 0) when that cannot be done (no camera, or the
    // point lies behind it).
    static engine::Vec2 ChildToCanvasCoord(const engine::SceneObject& child);
    // The same point, also written to the log. It does not read the pointer.
    static engine::Vec2 MousePointToCanvasPoint(const engine::SceneObject& _child);

    // The distance in front of the camera at which the canvas is laid out in the world, so that a
    // UI element has a world position like any other object.
    static constexpr float kCanvasPlaneDistance = 10.0f;
};

// "(x, y)" with one decimal, as points are written to the log.
std::string PointText(engine::Vec2 point);
