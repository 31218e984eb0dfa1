/*
 * Owns a framebuffer with multisampled colour and depth renderbuffers. Resize comes first, then
 * for a frame Bind, the drawing and Resolve, which averages the samples into an ordinary
 * framebuffer. IsSoftwareRenderer stands apart and looks at the name of the current context's
 * renderer.
 */
#include "platform/desktop/multisample_target.h"

#include <string>

namespace engine::desktop {

bool MultisampleTarget::Resize(int width, int height, int samples) {
    // Lets Resize be called again without leaking the former buffers.
    Free();
    width_ = width;
    height_ = height;
    gl::GenFramebuffers(1, &framebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::GenRenderbuffers(1, &colour_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, colour_);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    gl::GenRenderbuffers(1, &depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                       height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Free sets the names back to 0, so after a refusal Bind selects the default framebuffer.
    if (!complete) Free();
    return complete;
}

void MultisampleTarget::Bind() const {
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void MultisampleTarget::Resolve(GLuint framebuffer) const {
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and destination rectangles are the same size because a multisampled blit cannot
    // scale. Depth is not copied.
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void MultisampleTarget::Free() {
    if (colour_) gl::DeleteRenderbuffers(1, &colour_);
    if (depth_) gl::DeleteRenderbuffers(1, &depth_);
    if (framebuffer_) gl::DeleteFramebuffers(1, &framebuffer_);
    // Zeroed names make a second Free, such as the destructor's after a failed Resize, do nothing.
    colour_ = depth_ = framebuffer_ = 0;
}

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
    // GetString can return null, for instance without a context, and a std::string must not be
    // built from null.
    std::string renderer = name ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software"}) {
        if (renderer.find(software) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine::desktop
