/*
 * Opens a window and its context as a pair, and on X11 tries a second time through GLX when the
 * first try gives no context. An environment variable set by the player turns off both the EGL
 * preference and the second try.
 */
#include "platform/desktop/gl_window.h"

#include <cstdlib>
#include <string>

#include "platform/log.h"
#include "platform/startup_trace.h"

namespace engine::desktop {
namespace {

GlWindow Open(const char* title, int width, int height, Uint32 flags) {
    GlWindow opened;
    {
        StartupPhase phase("window");
        opened.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         width, height, flags);
    }
    if (!opened.window) return opened;
    StartupPhase phase("GL");
    opened.context = SDL_GL_CreateContext(opened.window);
    if (!opened.context) {
        // A window without a context is of no use to the caller, so both members end up null
        // together.
        SDL_DestroyWindow(opened.window);
        opened.window = nullptr;
    }
    return opened;
}

// Being set is what counts, whatever the value: "0" is a choice too.
bool PlayerChose() {
    return std::getenv(SDL_HINT_VIDEO_X11_FORCE_EGL) != nullptr;
}

// Only X11 has GLX to fall back to.
bool OnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string(driver) == "x11";
}

}  // namespace

void PreferEgl() {
    if (!PlayerChose()) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
}

GlWindow OpenGlWindow(const char* title, int width, int height, Uint32 flags, std::string& error) {
    GlWindow opened = Open(title, width, height, flags);
    if (!opened.context && OnX11() && !PlayerChose()) {
        Log::Info(std::string("no OpenGL context through EGL (") + SDL_GetError() +
                  "): trying GLX");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        opened = Open(title, width, height, flags);
    }
    if (!opened.context) error = SDL_GetError();
    return opened;
}

}  // namespace engine::desktop
