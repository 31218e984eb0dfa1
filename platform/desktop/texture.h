#pragma once

#include <vector>

#include "platform/desktop/gl.h"
#include "platform/desktop/mip_chain.h"
#include "platform/ui/rect_transform.h"

struct SDL_Surface;

namespace engine::desktop {

// A texture on the GPU with its size in pixels; id 0 means none.
struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

// A texture's pixels made ready on the CPU, on any thread, for the GL thread to upload.
struct TextureImage {
    std::vector<MipLevel> levels;  // the picture, then its mip chain when it has one
    bool mipmaps = false;

    bool Empty() const { return levels.empty(); }
};

// A surface of any pixel format as straight (not premultiplied) RGBA, with its mip chain when
// asked. Needs no GL context: any thread. Empty when the surface cannot be converted.
TextureImage ImageOfSurface(SDL_Surface* surface, bool mipmaps);
// The same for straight RGBA pixels, top row first.
TextureImage ImageOfPixels(MipLevel base, bool mipmaps);
// Uploads an image made by either of those; an empty one makes no texture.
Texture Upload(const TextureImage& image);
// A 1 x 1 opaque white texture: what untextured surfaces sample.
Texture WhiteTexture();
void FreeTexture(Texture& texture);

}  // namespace engine::desktop
