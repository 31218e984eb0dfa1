#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the game's files are: sounds, texts, pictures, configuration and the Java side's jar. The
// root is $PIPEBALL_ASSETS (for development), else share/pipeball beside the executable's folder
// (PREFIX/share/pipeball for PREFIX/bin/pipeball, in an install or in the build tree).
class Assets {
  public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path Path(const std::string& relative);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& relative);
};

// Text resources by name from assets/texts ("隐私政策_Orvane" is assets/texts/隐私政策_Orvane.txt).
class TextResources {
  public:
    // The text, or nothing when there is no such resource (reported on the error log). Names
    // are plain file names: a name with a path separator or ".." is refused.
    static std::optional<std::string> Load(const std::string& name);
};

}  // namespace engine
