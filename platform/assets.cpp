/*
 * Finds the game's files under one root folder and reads them whole into strings. Lookups go
 * through RootPath(), so a new root counts from the next call on. Text resources take the same
 * route once their name has been checked, and a failed read comes back as an empty optional, not
 * an exception.
 */
#include "platform/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace engine {
namespace {

// The executable sits in PREFIX/bin and its files in PREFIX/share/pipeball, wherever PREFIX was
// moved to; the build tree stages the same layout beside its executable.
std::filesystem::path DefaultRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("PIPEBALL_ASSETS"); env && *env) return env;
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "share/pipeball";
    // /opt/game/bin/pipeball gives /opt/game/share/pipeball: one parent_path drops the file name,
    // the other drops bin.
    return (exe.parent_path().parent_path() / "share/pipeball").lexically_normal();
}

std::filesystem::path& RootPath() {
    static std::filesystem::path root = DefaultRoot();
    return root;
}

}  // namespace

void Assets::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}
const std::filesystem::path& Assets::Root() {
    return RootPath();
}

std::filesystem::path Assets::Path(const std::string& relative) {
    return RootPath() / std::filesystem::u8path(relative);
}

std::optional<std::string> Assets::ReadText(const std::string& relative) {
    std::ifstream in(Path(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string here, not nullopt.
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> TextResources::Load(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find("..") != std::string::npos) {
        Log::Error("text resource name refused: \"" + name + "\"");
        return std::nullopt;
    }
    auto text = Assets::ReadText("texts/" + name + ".txt");
    if (!text) Log::Error("text resource \"" + name + "\" not found");
    return text;
}

}  // namespace engine
