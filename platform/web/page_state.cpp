/*
 * Builds the JSON that describes the running game to its page: the collected state dump plus a
 * flat "controls" array. PageState sends each active canvas's object tree through AddReachable,
 * which hit-tests the controls and converts their rectangles from canvas units through drawn
 * pixels to CSS pixels.
 */
#include "platform/web/page_state.h"

#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/state_dump.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"

namespace engine::web {
namespace {

// The control's rectangle on the screen, in drawn pixels from the bottom left.
Rect ScreenRect(const Canvas& canvas, const RectTransform& rect) {
    const Rect inCanvas = rect.CanvasRect();
    const float scale = canvas.ScaleFactor();
    return {inCanvas.x * scale, inCanvas.y * scale, inCanvas.width * scale,
            inCanvas.height * scale};
}

void AddReachable(const Canvas& canvas, const SceneObject& object, float cssPerPixel,
                  nlohmann::json& controls) {
    // Descendants of an inactive object are inactive in the hierarchy too, so the whole branch
    // ends here.
    if (!object.ActiveInHierarchy()) return;
    auto* control = object.GetComponent<Control>();
    auto* rect = object.GetComponent<RectTransform>();
    if (control && rect) {
        const Rect onScreen = ScreenRect(canvas, *rect);
        // Reachable: a tap at its middle lands on it, not on what covers it.
        if (Ui::ControlAt(onScreen.Center()) == control) {
            // Flips the origin to the top: on a screen 1000 high, a rectangle at y 100 and 50 high
            // has its top at 850, reported as 425 when `cssPerPixel` is 0.5.
            const float top = static_cast<float>(Screen::Height()) - onScreen.y - onScreen.height;
            controls.push_back({{"path", object.Path()},
                                {"x", onScreen.x * cssPerPixel},
                                {"y", top * cssPerPixel},
                                {"width", onScreen.width * cssPerPixel},
                                {"height", onScreen.height * cssPerPixel}});
        }
    }
    // Children are tested on their own, even when this object is covered or has no control.
    for (const SceneObject* child : object.Children()) {
        AddReachable(canvas, *child, cssPerPixel, controls);
    }
}

}  // namespace

nlohmann::json PageState(float cssPerPixel) {
    nlohmann::json state = StateDump::Collect();
    nlohmann::json controls = nlohmann::json::array();
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        AddReachable(*canvas, canvas->Object(), cssPerPixel, controls);
    }
    state["controls"] = std::move(controls);
    return state;
}

}  // namespace engine::web
