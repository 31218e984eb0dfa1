/*
 * Prepares RGBA pixels on the CPU and turns them into GL textures. Surfaces are converted and
 * copied into a tightly packed base level, ImageOfPixels adds smaller levels when asked, and
 * Upload sends them all to a new texture. Only the steps from Upload on need a current GL context.
 * A Texture is a plain handle, so its holder must pass it to FreeTexture.
 */
#include "platform/desktop/texture.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "platform/desktop/mip_chain.h"

namespace engine::desktop {
namespace {

// Writes to whichever texture is bound, so the caller binds first.
void UploadLevel(int level, const MipLevel& pixels) {
    gl::TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, pixels.rgba.data());
}

// Surface rows may be padded, while a MipLevel's are not. At 3 pixels wide with a pitch of 16,
// each row copies 12 bytes and the source moves on by 16.
MipLevel CopyRows(const SDL_Surface& rgba) {
    MipLevel level{rgba.w, rgba.h, {}};
    const std::size_t row = static_cast<std::size_t>(rgba.w) * 4;
    level.rgba.resize(row * rgba.h);
    for (int y = 0; y < rgba.h; ++y) {
        std::memcpy(level.rgba.data() + row * y,
                    static_cast<const std::uint8_t*>(rgba.pixels) +
                        static_cast<std::size_t>(rgba.pitch) * y,
                    row);
    }
    return level;
}

}  // namespace

TextureImage ImageOfSurface(SDL_Surface* surface, bool mipmaps) {
    // The conversion makes a new surface, freed below; the one passed in still belongs to the
    // caller.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    MipLevel base = CopyRows(*rgba);
    SDL_FreeSurface(rgba);
    return ImageOfPixels(std::move(base), mipmaps);
}

TextureImage ImageOfPixels(MipLevel base, bool mipmaps) {
    TextureImage image;
    // The full-size picture must come first: Upload takes the texture's size from it and uses each
    // index as the GL mip level.
    image.levels.push_back(std::move(base));
    image.mipmaps = mipmaps;
    if (mipmaps) {
        for (MipLevel& smaller : SmallerLevels(image.levels.front())) {
            image.levels.push_back(std::move(smaller));
        }
    }
    return image;
}

Texture Upload(const TextureImage& image) {
    if (image.Empty()) return {};
    const MipLevel& base = image.levels.front();
    Texture texture{0, base.width, base.height};
    gl::GenTextures(1, &texture.id);
    gl::BindTexture(GL_TEXTURE_2D, texture.id);
    // Rows of 4-byte pixels are multiples of 4 long at any width, so this alignment expects no
    // padding.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (std::size_t level = 0; level < image.levels.size(); ++level) {
        UploadLevel(static_cast<int>(level), image.levels[level]);
    }
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (image.mipmaps) {
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else {
        // GL's default minifying filter reads mip levels, and without a chain the texture would be
        // incomplete. Clamping keeps linear filtering from blending in the opposite edge.
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return texture;
}

Texture WhiteTexture() {
    static const unsigned char kWhite[4] = {255, 255, 255, 255};
    Texture texture{0, 1, 1};
    gl::GenTextures(1, &texture.id);
    gl::BindTexture(GL_TEXTURE_2D, texture.id);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
    // One level is enough only with a filter that uses no mip levels.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

// Resets the handle, so freeing it again does nothing.
void FreeTexture(Texture& texture) {
    if (texture.id) gl::DeleteTextures(1, &texture.id);
    texture = {};
}

}  // namespace engine::desktop
