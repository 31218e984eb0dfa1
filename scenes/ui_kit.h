#pragma once

#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

// Small builders for the screens: every widget is an object with a layout rectangle under a
// parent, placed in canvas units of the 720 x 1280 portrait canvas.
namespace scenes::ui {

// Where a widget sits in its parent: anchors, pivot, offset from the anchor and size.
struct Place {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 pivot{0.5f};
    engine::Vec2 at{0.0f};
    engine::Vec2 size{100.0f};

    // Centred on a point of the parent (0..1 each way), offset by `at`.
    static Place Anchored(engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size) {
        return {anchor, anchor, {0.5f, 0.5f}, at, size};
    }
    static Place Centered(engine::Vec2 at, engine::Vec2 size) {
        return Anchored({0.5f, 0.5f}, at, size);
    }
    // The whole parent.
    static Place Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
};

engine::SceneObject& Node(engine::Scene& scene, const std::string& name,
                          engine::SceneObject& parent, const Place& place);
// Puts a layout rectangle at a place, and reads where it is.
void Lay(engine::RectTransform& rect, const Place& place);
Place PlaceOf(const engine::RectTransform& rect);

struct TextStyle {
    int fontSize = 36;
    engine::Color color{1.0f};
    bool bold = false;
};
engine::Text& Label(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                    const std::string& text, const TextStyle& style, const Place& place);

// A picture that lets presses through (decoration), or stops them (`blocks`, a dimming layer).
engine::Image& Picture(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                       const std::string& sprite, engine::Color color, const Place& place,
                       bool blocks = false);

// An icon of the icon set by its name ("pause", "settings", "diamond"), kept square in its place
// and tinted with `color`; it lets presses through.
engine::Image& Icon(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                    const std::string& icon, engine::Color color, const Place& place);

// A rounded button with a caption; `action` is what a click does (none when a component on the
// button binds it later) and `label` names it for the control listing ("GameManager.StartGame").
// The face stands on a darker lip, so it looks like it can be pressed; a held button sinks.
engine::Button& Button(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                       const std::string& caption, engine::Color color, const Place& place,
                       std::function<void()> action, const std::string& label);
// The same with an icon before the caption; an empty caption leaves the icon alone, centred.
engine::Button& Button(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                       const std::string& icon, const std::string& caption, engine::Color color,
                       const Place& place, std::function<void()> action, const std::string& label);

// A full-screen layer under the canvas, hidden unless `shown`, tagged as a panel.
engine::SceneObject& Screen(engine::Scene& scene, const std::string& name,
                            engine::SceneObject& canvas, bool shown);

}  // namespace scenes::ui
