/*
 * Looks up a material's named colours, giving opaque white for a property never set.
 */
#include "platform/material.h"

namespace engine {

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color(1.0f) : it->second;
}

}  // namespace engine
