#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/math.h"

namespace engine {

enum class Shading { Lit, Unlit };
enum class CullMode { Back, Front, None };

// How a surface looks: named colour properties ("_Color" is the main one, its alpha the
// opacity), an optional texture from assets/pictures, the shading and which faces are drawn.
class Material {
  public:
    std::string name;
    std::string texture;  // file name in assets/pictures, empty for none
    Shading shading = Shading::Lit;
    CullMode cull = CullMode::Back;
    bool transparent = false;  // drawn after opaque surfaces, blended by alpha
    float shininess = 32.0f;
    float emission = 0.0f;  // 0..1: how much it glows regardless of light
    float glow = 0.0f;      // 0..1: how much light it spills around itself where bloom is on

    Material() = default;
    Material(std::string materialName, Color color) : name(std::move(materialName)) {
        SetColor("_Color", color);
    }

    void SetColor(const std::string& property, const Color& color) { colors_[property] = color; }
    Color GetColor(const std::string& property = "_Color") const {
        auto it = colors_.find(property);
        return it == colors_.end() ? Color(1.0f) : it->second;
    }
    bool HasColor(const std::string& property) const { return colors_.contains(property); }

    static std::shared_ptr<Material> Make(std::string name, Color color) {
        return std::make_shared<Material>(std::move(name), color);
    }

  private:
    std::map<std::string, Color> colors_;
};

}  // namespace engine
