#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

// What the activity hands the game from its own thread (the back and home keys, and on the
// desktop the launcher's scripted taps), kept until the game's thread takes it at its next frame.
class PostedInput {
  public:
    // Any thread.
    void PressKey(engine::Key key);
    void PostScriptLine(std::string line);

    // Game thread, before each frame: a posted key goes down for one frame and up at the next,
    // so the game sees exactly one key-down per press.
    void ApplyKeys();
    // Game thread: the script lines posted since the last call, in order.
    std::vector<std::string> TakeScriptLines();

    void Clear();

  private:
    std::mutex mutex_;
    std::deque<engine::Key> keys_;
    std::vector<std::string> lines_;
    // Game thread only: the key that went down at the last frame.
    std::optional<engine::Key> held_;
};
