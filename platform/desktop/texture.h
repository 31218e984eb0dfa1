#pragma once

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
    Rect clearCentre;  // see ClearCentre; empty for the white texture
};

// Uploads a surface of any pixel format as straight (not premultiplied) RGBA.
Texture UploadSurface(SDL_Surface* surface, bool mipmaps);
// Uploads straight RGBA pixels, top row first.
Texture UploadRgba(const MipLevel& base, bool mipmaps);
// A 1 x 1 opaque white texture: what untextured surfaces sample.
Texture WhiteTexture();
void FreeTexture(Texture& texture);

}  // namespace engine::desktop
