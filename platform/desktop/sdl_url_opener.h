#pragma once

#include "platform/url_opener.h"

namespace engine::desktop {

// Opens addresses with SDL_OpenURL: the desktop's own handler for the address, with the address
// passed as one argument and no shell in between.
class SdlUrlOpener : public UrlOpener {
  public:
    void Open(const std::string& url) override;
};

}  // namespace engine::desktop
