#pragma once

#include <string>

#include "platform/desktop/gl.h"
#include "platform/desktop/shader_program.h"
#include "platform/desktop/texture_target.h"

namespace engine::desktop {

// The world drawn smaller than the window and then stretched over it, for software rasterisers:
// their cost grows with the pixels the world's lit, fogged fragment stage works out, while the
// stretch is one plain textured pass. The UI is drawn after it at the window's own resolution,
// so texts and edges stay sharp. (With the bloom, its frame is the smaller one and its last pass
// does the stretching.)
class WorldStretch {
  public:
    WorldStretch() = default;
    WorldStretch(const WorldStretch&) = delete;
    WorldStretch& operator=(const WorldStretch&) = delete;
    ~WorldStretch();

    // Compiles the pass's program; false with the reason in `error`.
    bool Init(ProgramCache& programs, std::string& error);
    // (Re)makes the world's frame at this size; false when the driver refuses it.
    bool Resize(int width, int height) { return frame_.Make(width, height, true); }
    // The framebuffer the world is drawn (or resolved) into, with a depth buffer.
    GLuint Frame() const { return frame_.framebuffer; }
    // Draws the frame over `width` x `height` of the window's back buffer, which is bound
    // afterwards.
    void Show(int width, int height);

  private:
    ShaderProgram stretch_;
    GLuint vertexArray_ = 0;
    TextureTarget frame_;
};

}  // namespace engine::desktop
