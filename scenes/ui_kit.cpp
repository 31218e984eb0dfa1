#include "scenes/ui_kit.h"

#include "progress/screen_dump.h"
#include "scenes/palette.h"

namespace scenes::ui {
namespace {

constexpr float kCaptionShare = 0.42f;  // caption size as a share of the button's height

}  // namespace

engine::SceneObject& Node(engine::Scene& scene, const std::string& name,
                          engine::SceneObject& parent, const Place& place) {
    engine::SceneObject& node = scene.CreateObject(name, &parent);
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.at;
    rect.sizeDelta = place.size;
    return node;
}

engine::Text& Label(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                    const std::string& text, const TextStyle& style, const Place& place) {
    auto& label = Node(scene, name, parent, place).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.bold = style.bold;
    label.raycastTarget = false;
    return label;
}

engine::Image& Picture(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                       const std::string& sprite, engine::Color color, const Place& place,
                       bool blocks) {
    auto& image = Node(scene, name, parent, place).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = blocks;
    return image;
}

engine::Button& Button(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                       const std::string& caption, engine::Color color, const Place& place,
                       std::function<void()> action, const std::string& label) {
    engine::Image& face = Picture(scene, name, parent, "rounded", color, place, true);
    auto& button = face.Object().AddComponent<engine::Button>();
    if (action) button.onClick.Add(std::move(action), label);
    int fontSize = static_cast<int>(place.size.y * kCaptionShare);
    Label(scene, "Text", face.Object(), caption, {fontSize, palette::ui::kText, true},
          Place::Fill());
    return button;
}

engine::SceneObject& Screen(engine::Scene& scene, const std::string& name,
                            engine::SceneObject& canvas, bool shown) {
    engine::SceneObject& layer = Node(scene, name, canvas, Place::Fill());
    layer.SetTag(screen_dump::kPanelTag);
    layer.SetActive(shown);
    return layer;
}

}  // namespace scenes::ui
