#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/desktop/gl.h"
#include "platform/desktop/shader_program.h"
#include "platform/desktop/texture_target.h"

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
    // (Re)makes the frame at `frame`'s size and the blur targets for the window's, so that the
    // halos keep their spread on the screen when the frame is drawn smaller; false when the
    // driver refuses them.
    bool Resize(std::pair<int, int> frame, std::pair<int, int> window);
    // The framebuffer the world is drawn (or resolved) into, with a depth buffer.
    GLuint Frame() const { return frame_.framebuffer; }
    // Blurs the frame's glow and draws the frame with it over `width` x `height` of the window's
    // back buffer (stretching a frame smaller than the window), which is bound afterwards.
    void Compose(int width, int height);

  private:
    using Target = TextureTarget;
    // One size of halo: `glow` holds it blurred, `across` the blur's first, horizontal half.
    struct Halo {
        Target glow;
        Target across;
    };
    static constexpr std::size_t kHalos = 3;

    void FreeTargets();
    void Blur(const Target& from, Halo& into);
    static void DrawInto(const Target& target);

    ShaderProgram extract_;
    ShaderProgram blur_;
    ShaderProgram compose_;
    GLuint vertexArray_ = 0;
    Target frame_;
    std::array<Halo, kHalos> halos_;
};

}  // namespace engine::desktop
