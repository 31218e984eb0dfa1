#pragma once

#include "platform/desktop/gl.h"

namespace engine::desktop {

// An off-screen multisampled colour and depth buffer that frames are drawn into and then resolved
// onto the window, for smooth edges on the rings and the ball. Used only on GPUs: a software
// rasteriser would pay for every sample on the CPU.
class MultisampleTarget {
  public:
    MultisampleTarget() = default;
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;
    ~MultisampleTarget() { Free(); }

    // (Re)makes the buffers for this size; false when the driver refuses them.
    bool Resize(int width, int height, int samples);
    // Draw into the target from here on.
    void Bind() const;
    // Copies the resolved frame into `framebuffer` (the window's back buffer by default) and
    // draws there from here on.
    void Resolve(GLuint framebuffer = 0) const;

  private:
    void Free();

    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// True when the context's renderer draws on the CPU (Mesa's llvmpipe, softpipe, swrast).
bool IsSoftwareRenderer();

}  // namespace engine::desktop
