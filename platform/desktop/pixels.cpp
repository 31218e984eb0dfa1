/*
 * Copies a GL framebuffer into an RGBA image and moves such images to and from PNG files with
 * libpng's simplified API. All of it works on one layout: four bytes a pixel, rows packed, top row
 * first. The framebuffer read therefore has to turn GL's rows over, while the PNG code can pass
 * the bytes on as they are. Failures come back as a false or an empty image with a reason, not as
 * an exception from the file write.
 */
#include "platform/desktop/pixels.h"

#include <png.h>

#include <cstring>
#include <string>
#include <system_error>

#include "platform/desktop/gl.h"
#include "platform/durable_file.h"
#include "platform/log.h"

namespace engine::desktop {

Color Pixels::At(int x, int y) const {
    // Both coordinates must lie inside the image, as nothing checks them here. In an image 4 wide,
    // pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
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
        // GL hands over the bottom row first. With a height of 3, y = 0 takes row 2 and y = 2
        // takes row 0.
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
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::string bytes;
    // Without a buffer libpng only works out the size, which the second call needs to have room
    // for the whole file. A row stride of 0 means packed rows.
    bool encoded = png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    if (encoded) {
        bytes.resize(size);
        encoded =
            png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr) != 0;
    }
    std::string why = encoded ? std::string() : image.message;
    png_image_free(&image);
    if (encoded) {
        // A fresh file, renamed into place: never written through a link, never seen half done.
        const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
        try {
            RenameFile(WriteFreshFile(dir, path.filename().string() + ".", bytes), path);
            return true;
        } catch (const std::system_error& failure) {
            why = failure.what();
        }
    }
    Log::Error("screenshot cannot be written to " + path.string() + ": " + why);
    return false;
}

Pixels Pixels::LoadPicture(const std::filesystem::path& path, std::string* why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Pixels pixels;
    if (png_image_begin_read_from_file(&image, path.string().c_str()) != 0) {
        // The format must be set between the two calls: the first fills in the file's own, and
        // both PNG_IMAGE_SIZE and the decoding go by the one set here. A 64 x 32 picture needs
        // 8192 bytes.
        image.format = PNG_FORMAT_RGBA;
        pixels.rgba.resize(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr) != 0) {
            // The size is set only once every row is decoded, so a cut file never yields a
            // half-filled picture.
            pixels.width = static_cast<int>(image.width);
            pixels.height = static_cast<int>(image.height);
            return pixels;
        }
    }
    // libpng's own words are terse ("Read Error" for a cut file); say what it means.
    if (why) {
        *why = std::filesystem::exists(path)
                   ? std::string("damaged or not a PNG (") + image.message + ")"
                   : "no such file";
    }
    png_image_free(&image);
    return {};
}

}  // namespace engine::desktop
