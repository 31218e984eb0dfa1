#pragma once

#include "platform/component.h"

namespace engine {

// Fades and disables a whole UI subtree at once.
class CanvasGroup : public ComponentOf<CanvasGroup> {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
