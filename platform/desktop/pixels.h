#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine::desktop {

// An RGBA image, 8 bits a channel, top row first: a screenshot.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The colour at a pixel (x from the left, y from the top), channels 0..1.
    Color At(int x, int y) const;

    // Reads the current draw buffer of the current GL context.
    static Pixels ReadFramebuffer(int width, int height);
    // Writes a PNG; false (with the reason on the error log) when it cannot.
    bool SavePng(const std::filesystem::path& path) const;
    // Reads a PNG as straight RGBA; empty, with the reason in `why` if given, when it cannot.
    static Pixels LoadPicture(const std::filesystem::path& path, std::string* why = nullptr);
};

}  // namespace engine::desktop
