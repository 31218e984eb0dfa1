#pragma once

#include <stdexcept>
#include <string>

// A stored settings value that cannot be read back: not Base64, does not decrypt, or is not the
// number it should be. The text names the key; the stored value is left as it was.
class PrefsReadError : public std::runtime_error {
  public:
    PrefsReadError(std::string key, const std::string& reason)
        : std::runtime_error("settings value \"" + key + "\" cannot be read: " + reason),
          key_(std::move(key)) {}

    const std::string& key() const { return key_; }

  private:
    std::string key_;
};
