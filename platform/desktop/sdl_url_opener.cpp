/*
 * Hands an address to SDL and logs the outcome, as an error when SDL returns anything but zero.
 */
#include "platform/desktop/sdl_url_opener.h"

#include <SDL.h>

#include "platform/log.h"

namespace engine::desktop {

void SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("cannot open " + url + ": " + SDL_GetError());
        return;
    }
    Log::Info("open url: " + url);
}

}  // namespace engine::desktop
