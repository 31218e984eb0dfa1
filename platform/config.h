#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

// The build's configuration, assets/config/game.json: salts, flavour, pacing, the desktop SDK's
// timings. Read once at start-up; a missing or malformed file stops start-up.
class Config {
  public:
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // Throws Config::Error with a message naming the file and the fault.
    static void Load(const std::filesystem::path& path);
    static void LoadDefault();  // assets/config/game.json
    static void Set(nlohmann::json config);
    static const nlohmann::json& Get();
    // A member that must be there; throws Config::Error naming it ("playerPrefs.salt").
    static const nlohmann::json& Require(const std::string& dottedPath);
};

}  // namespace engine
