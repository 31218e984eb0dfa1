#pragma once

#include <string>
#include <variant>
#include <vector>

namespace balance {

// The engine's store as a sitting left it, to open the next sitting of the same player on: a
// player's progress outlives the game's process, whose reset empties the store in memory.
class KeptStore {
  public:
    // Everything in the store now.
    void Keep();
    // Back into the (empty) store.
    void PutBack() const;

  private:
    struct Entry {
        std::string key;
        std::variant<int, float, std::string> value;
    };
    std::vector<Entry> entries_;
};

}  // namespace balance
