#pragma once

#include "platform/component.h"

// The scene's background marker. The background itself is applied by the run controller, so
// this component has nothing to do.
class Background : public engine::ComponentOf<Background> {
  public:
    void UpdateBgMaterial() {}
};
