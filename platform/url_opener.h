#pragma once

#include <string>

namespace engine {

// Opens a web address with the platform's own handler: the desktop's browser, a phone's store
// app. A backend implements it and installs it with Application::SetUrlOpener; the game never
// starts a program of its own to open an address.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace engine
