#pragma once

#include <array>
#include <string>

#include "platform/desktop/gl.h"
#include "platform/desktop/shader_program.h"

namespace engine::desktop {

// A soft glow around the world's glowing surfaces. The world is drawn into the pass's frame,
// whose alpha carries how much each pixel glows; that light is taken down to a half, a quarter
// and an eighth of the frame's size, blurred at each, and laid back over the frame on the
// window's back buffer, before the UI is drawn (the UI never glows). Used only on GPUs unless
// asked for: on a software rasteriser its full-screen passes cost the CPU more than the glow is
// worth.
class BloomPass {
  public:
    BloomPass() = default;
    BloomPass(const BloomPass&) = delete;
    BloomPass& operator=(const BloomPass&) = delete;
    ~BloomPass();

    // Compiles the passes' programs; false with the reason in `error`.
    bool Init(ProgramCache& programs, std::string& error);
    // (Re)makes the frame and the blur targets for this size; false when the driver refuses them.
    bool Resize(int width, int height);
    // The framebuffer the world is drawn (or resolved) into, with a depth buffer.
    GLuint Frame() const { return frame_.framebuffer; }
    // Blurs the frame's glow and draws the frame with it onto the window's back buffer, which
    // is bound afterwards.
    void Compose();

  private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint texture = 0;
        int width = 0;
        int height = 0;
    };
    // One size of halo: `glow` holds it blurred, `across` the blur's first, horizontal half.
    struct Halo {
        Target glow;
        Target across;
    };
    static constexpr std::size_t kHalos = 3;

    static bool Make(Target& target, int width, int height);
    static void Free(Target& target);
    void FreeTargets();
    void Blur(const Target& from, Halo& into);
    static void DrawInto(const Target& target);

    ShaderProgram extract_;
    ShaderProgram blur_;
    ShaderProgram compose_;
    GLuint vertexArray_ = 0;
    Target frame_;
    GLuint frameDepth_ = 0;
    std::array<Halo, kHalos> halos_;
};

}  // namespace engine::desktop
