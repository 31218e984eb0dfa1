#pragma once

#include <filesystem>

#include "autoplay/settings_snapshot.h"

namespace autoplay {

// What a demo must leave as it found it: every entry of the settings store and the process-wide
// scroll speed. While it is kept, the store lives in memory only, so nothing a demo does (a best
// score, rubies, a count of scene entries) reaches the disk, not even if the process dies during
// the demo.
class PreDemoState {
  public:
    // Takes the state, saves the store so that its file holds exactly that, and moves the store
    // into memory.
    static PreDemoState Keep();
    // The store back on its file with exactly the kept entries, saved; the speed as it was.
    void PutBack() const;

  private:
    SettingsSnapshot settings_;
    float moveSpeed_ = 0;
    std::filesystem::path dataDir_;  // empty for a store that was in memory anyway
};

}  // namespace autoplay
