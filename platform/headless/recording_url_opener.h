#pragma once

#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace engine::headless {

// Opens nothing: remembers each address and logs it as "open url: ADDRESS", so tests and
// scripted runs can see what a player's browser would have been given.
class RecordingUrlOpener : public UrlOpener {
  public:
    void Open(const std::string& url) override;

    const std::vector<std::string>& Opened() const { return opened_; }
    void Clear() { opened_.clear(); }

  private:
    std::vector<std::string> opened_;
};

}  // namespace engine::headless
