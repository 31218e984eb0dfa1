/*
 * Finds the X11 id behind an SDL window and returns what xprop prints for its icon, or a short
 * reason.
 */
#include "tests/desktop/window_properties.h"

#include <SDL_syswm.h>

#include <cstdio>

namespace desktop_test {

std::string WindowIconProperty(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return "not an X11 window";
    }
    const std::string command =
        "xprop -id " + std::to_string(info.info.x11.window) + " _NET_WM_ICON 2>&1";
    // Errors printed by xprop arrive in the returned text too.
    FILE* xprop = popen(command.c_str(), "r");
    if (!xprop) return "xprop does not run";
    std::string printed;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, xprop)) > 0) printed.append(buffer, got);
    pclose(xprop);
    return printed;
}

}  // namespace desktop_test
