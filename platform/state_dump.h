#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// What the script's `dump` prints: one JSON object. The engine fills frame, time and object
// count; subsystems add their own fields by name.
class StateDump {
  public:
    using Field = std::function<nlohmann::json()>;
    static void Register(const std::string& name, Field field);
    static nlohmann::json Collect();
};

}  // namespace engine
