/*
 * Holds an offscreen colour target's GL objects as plain ids, so a GL context must be current.
 * Make builds them, Bind directs drawing to them, and Free deletes them; there is no destructor,
 * so the holder must call Free.
 */
#include "platform/desktop/texture_target.h"

#include <algorithm>

namespace engine::desktop {

bool TextureTarget::Make(int newWidth, int newHeight, bool withDepth) {
    // Allows remaking at a new size; `depth` returns to 0, so a remake without depth keeps no old
    // buffer.
    Free();
    width = std::max(1, newWidth);
    height = std::max(1, newHeight);
    gl::GenTextures(1, &texture);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
    // The default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    gl::GenFramebuffers(1, &framebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (withDepth) {
        gl::GenRenderbuffers(1, &depth);
        gl::BindRenderbuffer(GL_RENDERBUFFER, depth);
        // Zero samples, matching the single-sampled texture.
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, 0, GL_DEPTH_COMPONENT24, width, height);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    const bool complete = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Free();
    return complete;
}

// Resetting the ids to 0 makes a second call do nothing.
void TextureTarget::Free() {
    if (framebuffer) gl::DeleteFramebuffers(1, &framebuffer);
    if (texture) gl::DeleteTextures(1, &texture);
    if (depth) gl::DeleteRenderbuffers(1, &depth);
    *this = {};
}

void TextureTarget::Bind() const {
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not framebuffer state: it keeps this size until another pass sets its own.
    gl::Viewport(0, 0, width, height);
}

}  // namespace engine::desktop
