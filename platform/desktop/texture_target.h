#pragma once

#include "platform/desktop/gl.h"

namespace engine::desktop {

// A framebuffer that draws into a texture, which later passes then sample with smooth filtering;
// with a depth buffer when the world is drawn into it.
struct TextureTarget {
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;

    // Makes it at this size (at least a pixel each way); false, with nothing held, when the
    // driver refuses it. Leaves the default framebuffer bound.
    bool Make(int width, int height, bool withDepth);
    void Free();
    // Draw into it from here on, over the whole of it.
    void Bind() const;
};

}  // namespace engine::desktop
