#pragma once

namespace engine {

// The size of the drawing surface in pixels. Headless runs use the portrait reference size.
class Screen {
  public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace engine
