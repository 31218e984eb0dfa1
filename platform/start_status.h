#pragma once

#include <string>
#include <utility>

namespace engine {

// Whether a part of the game could start, and if not why, in one line for the log or the
// terminal. Everything that can fail to start (the game's set-up, the Java side, the window, the
// audio device) reports it this way.
class [[nodiscard]] StartStatus {
  public:
    static StartStatus Started() { return StartStatus(true, {}); }
    static StartStatus Failed(std::string why) { return StartStatus(false, std::move(why)); }

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Empty when it started.
    const std::string& Why() const { return why_; }

  private:
    StartStatus(bool ok, std::string why) : ok_(ok), why_(std::move(why)) {}

    bool ok_;
    std::string why_;
};

}  // namespace engine
