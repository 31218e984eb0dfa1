/*
 * Covers the window with the world's frame in one three-vertex draw, once Init has built the
 * program and Resize the texture it samples.
 */
#include "platform/desktop/world_stretch.h"

#include "platform/desktop/bloom_shaders.h"
#include "platform/desktop/stretch_shaders.h"

namespace engine::desktop {

WorldStretch::~WorldStretch() {
    frame_.Free();
    // Still 0 when Init never ran or its program failed to build.
    if (vertexArray_) gl::DeleteVertexArrays(1, &vertexArray_);
}

bool WorldStretch::Init(ProgramCache& programs, std::string& error) {
    if (!stretch_.Build(shaders::kBloomVertex, shaders::kStretchFragment, programs, error)) {
        return false;
    }
    // The core profile draws nothing without a vertex array, even one with no attributes.
    gl::GenVertexArrays(1, &vertexArray_);
    return true;
}

void WorldStretch::Show(int width, int height) {
    // Show does not turn these back on, so later drawing must enable what it needs.
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, width, height);
    gl::BindVertexArray(vertexArray_);
    stretch_.Use();
    stretch_.Set("uFrame", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, frame_.texture);
    // No attributes are set up, so the vertex shader must place the three corners itself.
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    gl::BindVertexArray(0);
}

}  // namespace engine::desktop
