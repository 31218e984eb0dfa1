#pragma once

#include <SDL.h>

#include <string>

namespace desktop_test {

// What the desktop reads of a window for its task bar: the window's _NET_WM_ICON as xprop prints
// it, or why it cannot be read. Apart from the tests, since X11's headers define names (None)
// that the engine's headers use.
std::string WindowIconProperty(SDL_Window* window);

}  // namespace desktop_test
