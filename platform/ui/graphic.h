#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

// Something the UI draws. A graphic that is a raycast target stops presses from reaching the
// controls under it (a dialog's dimming overlay, say).
class Graphic : public Component {
  public:
    Color color{1.0f};
    bool raycastTarget = false;
    bool enabled = true;

    // Its alpha times that of every canvas group above it.
    float EffectiveAlpha() const;
};

}  // namespace engine
