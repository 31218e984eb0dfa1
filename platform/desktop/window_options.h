#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::desktop {

// How the game's window opens.
struct WindowOptions {
    // A phone held upright.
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
    // Losing focus or being minimised pauses the game, as going to the background does on a phone.
    bool pauseWhenInactive = true;
    std::string title = "pipeball";
    // Where the screenshot key saves its pictures; empty means the data directory.
    std::filesystem::path screenshotDir;

    // "720x1280" -> {720, 1280}; nothing for anything else (or sizes outside 64..16384).
    static std::optional<std::pair<int, int>> ParseSize(std::string_view text);
};

// What to run when there is no display to open a window on.
inline constexpr const char* kHeadlessDemoCommand = "pipeball --headless --autoplay --seconds 60";

}  // namespace engine::desktop
