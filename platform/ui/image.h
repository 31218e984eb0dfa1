#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace engine {

// A picture: a sprite by name (a file in assets/pictures, or one of the procedural shapes
// "rounded", "circle", "white"), tinted with its colour.
class Image : public ComponentOf<Image, Graphic> {
  public:
    std::string sprite = "white";
    bool preserveAspect = false;

    Image() { raycastTarget = true; }
};

}  // namespace engine
