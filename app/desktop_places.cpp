#include "app/desktop_places.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace desktop_places {
namespace {

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

// An XDG base directory: the variable when it holds an absolute path, else the fallback.
std::filesystem::path BaseDir(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    if (value && *value == '/') return value;
    return Home() / fallbackUnderHome;
}

// XDG_PICTURES_DIR="$HOME/Pictures" as user-dirs.dirs writes it; only $HOME is expanded there.
std::filesystem::path PicturesFromUserDirs() {
    std::ifstream in(BaseDir("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(key) || !line.ends_with('"')) continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with("$HOME")) return Home().string() + value.substr(5);
        if (value.starts_with('/')) return value;
    }
    return {};
}

}  // namespace

std::filesystem::path DataDir() {
    return BaseDir("XDG_DATA_HOME", ".local/share") / "pipeball";
}

std::filesystem::path CacheDir() {
    return BaseDir("XDG_CACHE_HOME", ".cache") / "pipeball";
}

std::filesystem::path StateLogFile() {
    return BaseDir("XDG_STATE_HOME", ".local/state") / "pipeball" / "pipeball.log";
}

std::filesystem::path PicturesDir() {
    const char* value = std::getenv("XDG_PICTURES_DIR");
    std::filesystem::path dir = value && *value == '/' ? value : PicturesFromUserDirs();
    std::error_code error;
    // The home folder itself is what user-dirs.dirs names for a folder the user turned off.
    if (dir.empty() || !std::filesystem::is_directory(dir, error)) return {};
    if (std::filesystem::equivalent(dir, Home(), error)) return {};
    return dir;
}

bool StartedWithoutTerminal() {
    return isatty(STDERR_FILENO) == 0 && isatty(STDIN_FILENO) == 0;
}

}  // namespace desktop_places
