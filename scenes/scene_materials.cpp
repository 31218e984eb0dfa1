#include "scenes/scene_materials.h"

#include <string>

#include "scenes/palette.h"

namespace scenes {
namespace {

// Patterns drawn by tools/make-look-pictures.py.
constexpr std::size_t kWallPatterns = 8;
constexpr std::size_t kSkinPatterns = 12;

std::shared_ptr<engine::Material> Named(const std::string& name, engine::Color color,
                                        float shininess, float emission) {
    auto material = engine::Material::Make(name, color);
    material->shininess = shininess;
    material->emission = emission;
    return material;
}

// See-through and drawn after the solid track.
std::shared_ptr<engine::Material> Glaze(const std::string& name, engine::Color color) {
    auto material = engine::Material::Make(name, color);
    material->transparent = true;
    material->shading = engine::Shading::Unlit;
    return material;
}

template <typename Make>
auto EachColor(const std::vector<engine::Color>& colors, Make make) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (std::size_t i = 0; i < colors.size(); ++i) materials.push_back(make(i, colors[i]));
    return materials;
}

}  // namespace

SceneMaterials MakeSceneMaterials() {
    SceneMaterials m;
    for (std::size_t i = 0; i < palette::Backgrounds().size(); ++i) {
        const palette::Background& bg = palette::Backgrounds()[i];
        // Each background has its own wall pattern, streaming past with the track.
        auto tube = Named("Tube" + std::to_string(i), bg.tube, 8.0f, 0.05f);
        tube->texture = "wall_" + std::to_string(i % kWallPatterns) + ".png";
        m.tubes.push_back(tube);
        m.skies.push_back(bg.sky);
    }
    m.bricks = EachColor(palette::BrickColors(), [](std::size_t i, engine::Color c) {
        // A bright lip along the inner edge, where the eye looks for the gaps, and a dark rim
        // along the outer one against the wall. Mostly their own light, so that they keep their
        // colour on every background's wall rather than take the wall's shade.
        auto brick = Named("Brick" + std::to_string(i), c, 24.0f, 0.6f);
        brick->texture = "brick_edge.png";
        brick->glow = 1.0f;
        return brick;
    });
    m.balls = EachColor(palette::BallColors(), [](std::size_t i, engine::Color c) {
        // Transparent so that the blinking after a revive shows.
        auto skin = Named("Ball" + std::to_string(i), c, 64.0f, 0.1f);
        skin->transparent = true;
        skin->texture = "skin_" + std::to_string(i % kSkinPatterns) + ".png";
        return skin;
    });
    m.ruby = Named("Ruby", palette::ui::kRuby, 96.0f, 0.55f);
    m.ruby->glow = 1.0f;
    m.rubyHalo = Glaze("RubyHalo", palette::Hex(0xFF3D6E, 0.4f));
    m.rubyShard = Glaze("RubyShard", palette::Hex(0xFF6F91, 0.9f));
    m.smoke = Glaze("Smoke", palette::Hex(0xFFFFFF, 0.4f));
    m.lightBands = Glaze("LightBands", palette::Hex(0xFFFFFF, 0.26f));
    m.darkBands = Glaze("DarkBands", palette::Hex(0x000000, 0.22f));
    return m;
}

}  // namespace scenes
