#include "run/stored_index.h"

#include <set>
#include <string>
#include <utility>

#include "platform/log.h"

int UsableIndex(int stored, std::size_t count, std::string_view key) {
    if (stored >= 0 && static_cast<std::size_t>(stored) < count) return stored;
    // Once per key and value for the process: the ball reads its skin on every crash.
    static std::set<std::pair<std::string, int>> reported;
    if (reported.emplace(std::string(key), stored).second) {
        engine::Log::Error("stored " + std::string(key) + " " + std::to_string(stored) +
                           " is not one of the " + std::to_string(count) +
                           " items; item 0 is shown instead");
    }
    return 0;
}
