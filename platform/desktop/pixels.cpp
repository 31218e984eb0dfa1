#include "platform/desktop/pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "platform/desktop/gl.h"
#include "platform/log.h"

namespace engine::desktop {

Color Pixels::At(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

Pixels Pixels::ReadFramebuffer(int width, int height) {
    Pixels pixels{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    std::vector<std::uint8_t> bottomUp(pixels.rgba.size());
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(&pixels.rgba[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
    }
    // The window is opaque whatever blending left in its alpha channel.
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    return pixels;
}

bool Pixels::SavePng(const std::filesystem::path& path) const {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("screenshot cannot be made: ") + SDL_GetError());
        return false;
    }
    // Written beside the target and renamed, so nobody ever reads half a picture.
    auto partial = path;
    partial += ".partial";
    bool saved = IMG_SavePNG(surface, partial.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (saved) std::filesystem::rename(partial, path, error);
    if (!saved || error) {
        Log::Error("screenshot cannot be written to " + path.string() + ": " +
                   (saved ? error.message() : std::string(IMG_GetError())));
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

Pixels Pixels::LoadPicture(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return {};
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return {};
    Pixels pixels{surface->w, surface->h, {}};
    pixels.rgba.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&pixels.rgba[static_cast<std::size_t>(y) * surface->w * 4],
                    static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    }
    SDL_FreeSurface(surface);
    return pixels;
}

}  // namespace engine::desktop
