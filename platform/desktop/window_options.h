#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::desktop {

// How a window opens. The game's own choices (its title, its size on the command line) are made
// by the caller.
struct WindowOptions {
    // The canvas's reference size, upright.
    int width = 720;
    int height = 1280;
    // Shrink the window (keeping its shape) when the screen is too small for it; off when the size
    // was asked for explicitly.
    bool fitToDisplay = true;
    bool fullscreen = false;
    bool vsync = true;
    // Anti-aliasing samples per pixel, 0 for none; kAutomatic picks 4 on a GPU and none on a
    // software rasteriser (which would pay for every sample on the CPU). Falls back to none when
    // the driver does not offer it.
    static constexpr int kAutomatic = -1;
    int multisamples = kAutomatic;
    // A soft glow around the world's glowing surfaces; unset picks it on a GPU and not on a
    // software rasteriser, where its full-screen passes would cost every frame dearly.
    std::optional<bool> bloom;
    // The share of the window's width and height the world is drawn at, stretched over the
    // window (the UI keeps the window's own resolution); unset picks the whole on a GPU and
    // kSoftwareWorldScale on a software rasteriser, whose cost grows with the world's pixels.
    static constexpr float kSoftwareWorldScale = 0.5f;
    std::optional<float> worldScale;
    // Losing focus or being minimised pauses the game, as going to the background does on a phone.
    bool pauseWhenInactive = true;
    std::string title;
    // Where the screenshot key saves its pictures; empty means the data directory.
    std::filesystem::path screenshotDir;
    // Where linked shader programs are kept between launches; empty compiles them every time.
    std::filesystem::path shaderCacheDir;
    // Where subsets of the UI's fonts are kept between launches; empty opens the whole faces.
    std::filesystem::path fontSubsetDir;
};

}  // namespace engine::desktop
