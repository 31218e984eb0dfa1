#pragma once

#include <vector>

#include "platform/math.h"

namespace engine {

class Control;
class Canvas;

// Pointer routing of the UI: a press on a control goes to the control; any other press is left
// to the game as the steering pointer.
class Ui {
  public:
    // The topmost control that takes a press at this screen point; null when none does (or a
    // raycast-target graphic covers the point).
    static Control* ControlAt(Vec2 screenPoint);
    // Once per frame, after input is read.
    static void ProcessPointer();
    static void Reset();
};

}  // namespace engine
