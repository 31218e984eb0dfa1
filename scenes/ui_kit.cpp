/*
 * Builds the widgets of the screens as scene objects, each starting from one node that is given a
 * layout rectangle under its parent. Text, pictures and full-screen layers put their own component
 * or tag on such a node, and icons are pictures with a prefixed sprite name. A button stacks
 * these: a dark lip that takes the presses, a face over it, then an icon, a caption or both. The
 * references returned belong to objects in the scene, so callers adjust them in place and delete
 * nothing.
 */
#include "scenes/ui_kit.h"

#include <cmath>

#include "platform/ui/text_estimate.h"
#include "scenes/palette.h"
#include "shell/screen_dump.h"

namespace scenes::ui {
namespace {

constexpr float kCaptionShare = 0.42f;  // caption size as a share of the button's height
constexpr float kIconShare = 0.56f;     // icon size as a share of the button's height
constexpr float kLipShare = 0.08f;      // the darker edge under a button's face
constexpr float kLipShade = 0.68f;

// The face of a button, lifted off its lip.
Place FaceOf(float lip) {
    // The face stretches over the whole lip, loses `lip` units of height and moves up by half of
    // that, so its top stays flush and the strip shows only at the bottom.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, lip / 2}, {0, -lip}};
}

}  // namespace

engine::SceneObject& Node(engine::Scene& scene, const std::string& name,
                          engine::SceneObject& parent, const Place& place) {
    engine::SceneObject& node = scene.CreateObject(name, &parent);
    Lay(node.AddComponent<engine::RectTransform>(), place);
    return node;
}

void Lay(engine::RectTransform& rect, const Place& place) {
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.at;
    rect.sizeDelta = place.size;
}

Place PlaceOf(const engine::RectTransform& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
}

engine::Text& Label(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                    const std::string& text, const TextStyle& style, const Place& place) {
    auto& label = Node(scene, name, parent, place).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.bold = style.bold;
    // Text lets presses through, so a caption on a button does not keep them from the lip
    // underneath.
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

engine::Image& Icon(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                    const std::string& icon, engine::Color color, const Place& place) {
    engine::Image& image = Picture(scene, name, parent, "icon:" + icon, color, place);
    image.preserveAspect = true;
    return image;
}

engine::Button& Button(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                       const std::string& caption, engine::Color color, const Place& place,
                       std::function<void()> action, const std::string& label) {
    return Button(scene, name, parent, "", caption, color, place, std::move(action), label);
}

engine::Button& Button(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                       const std::string& icon, const std::string& caption, engine::Color color,
                       const Place& place, std::function<void()> action, const std::string& label) {
    // The lip is the button's own object and the one picture here that stops presses; the face,
    // icon and caption are its children and let them through. `place.size.y` is used as the height
    // below, so the vertical anchors must coincide: in a stretched place it is only a difference
    // from the parent.
    engine::Image& lip =
        Picture(scene, name, parent, "rounded", palette::Shade(color, kLipShade), place, true);
    auto& button = lip.Object().AddComponent<engine::Button>();
    // An empty action is not added, and its label is then dropped with it.
    if (action) button.onClick.Add(std::move(action), label);
    const float lipHeight = std::round(place.size.y * kLipShare);
    const Place face = FaceOf(lipHeight);
    Picture(scene, "Face", lip.Object(), "rounded", color, face);
    const float height = place.size.y - lipHeight;
    const float iconSize = std::round(height * kIconShare);
    // The factor 1 + kLipShare nearly cancels the lip's deduction, so the caption follows the full
    // height. For a height of 100 the lip is 8, the face 92, the icon 52 and the font size 41, cut
    // down from 41.7.
    int fontSize = static_cast<int>(height * kCaptionShare * (1 + kLipShare));
    if (icon.empty()) {
        Label(scene, "Text", lip.Object(), caption, {fontSize, palette::ui::kText, true}, face);
        return button;
    }
    if (caption.empty()) {
        // Raised by half the lip, the icon is centred on the face and not on the whole button.
        Icon(scene, "Icon", lip.Object(), icon, palette::ui::kText,
             Place::Centered({0, lipHeight / 2}, {iconSize, iconSize}));
        return button;
    }
    // The icon and the caption side by side, centred together.
    const float gap = std::round(height * 0.12f);
    const float captionWidth = engine::EstimateLineWidth(caption, static_cast<float>(fontSize));
    // With a face of 92, an icon of 52, a gap of 11 and a caption of 200, the total is 263: the
    // icon's centre lands at -105.5 and the caption's at 31.5, leaving 11 between their edges.
    const float total = iconSize + gap + captionWidth;
    Icon(scene, "Icon", lip.Object(), icon, palette::ui::kText,
         Place::Centered({-total / 2 + iconSize / 2, lipHeight / 2}, {iconSize, iconSize}));
    engine::Text& text =
        Label(scene, "Text", lip.Object(), caption, {fontSize, palette::ui::kText, true},
              Place::Centered({total / 2 - captionWidth / 2, lipHeight / 2},
                              {captionWidth + static_cast<float>(fontSize), height}));
    // Centred on where the estimate puts it, never broken onto a second line.
    text.wrap = false;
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
