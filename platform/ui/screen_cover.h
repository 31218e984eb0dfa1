#pragma once

#include <vector>

#include "platform/component.h"

namespace engine {

// Put on a full-screen picture with an opaque background (a page read over the game): while that
// picture is drawn whole, opaque and over the whole screen, nothing drawn before it can show, so
// the drawing leaves out the UI beneath it and the world. The drawing checks this every frame (a
// cover that fades or moves in hides nothing yet); updates and presses are not affected.
class ScreenCover : public ComponentOf<ScreenCover> {
  public:
    void OnEnable() override;
    void OnDisable() override;

    // Covers whose objects are active, in the order they became so.
    static const std::vector<const ScreenCover*>& Enabled();
};

}  // namespace engine
