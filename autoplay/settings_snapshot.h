#pragma once

#include <map>
#include <string>
#include <variant>

namespace autoplay {

// Every entry of the engine's settings store, with its kind and value, to make the store hold
// exactly these entries again later.
class SettingsSnapshot {
  public:
    static SettingsSnapshot Take();
    // Keys added since are deleted; every other entry gets its kind and value back.
    void Restore() const;

  private:
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace autoplay
