#pragma once

#include <SDL.h>

#include <string>

namespace engine::desktop {

// An SDL window and its current OpenGL 3.3 core context.
struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// On X11 the window and its context come through EGL: with Mesa they come 10-15 ms sooner than
// through GLX, SDL's choice there, a fifth of a software-rendered start. SDL settles it as its
// video starts, so this is called before that, and does nothing when the player chose
// (SDL_VIDEO_X11_FORCE_EGL).
void PreferEgl();

// Opens a window with `flags` (SDL_WINDOW_OPENGL among them) and makes its context. When EGL
// gives no context on X11 the window is made again through GLX, unless the player asked for EGL.
// Both members are null, with SDL's reason in `error`, when there is no window with a context.
GlWindow OpenGlWindow(const char* title, int width, int height, Uint32 flags, std::string& error);

}  // namespace engine::desktop
