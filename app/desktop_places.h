#pragma once

#include <filesystem>

// Where a desktop game keeps its things, after the XDG base-directory and user-directory rules.
namespace desktop_places {

// $XDG_DATA_HOME/pipeball, else ~/.local/share/pipeball.
std::filesystem::path DataDir();

// $XDG_CACHE_HOME/pipeball, else ~/.cache/pipeball: what the game can make again (the shaders'
// binaries, the fonts' subsets), kept apart from the save data.
std::filesystem::path CacheDir();

// $XDG_STATE_HOME/pipeball/pipeball.log, else ~/.local/state/pipeball/pipeball.log.
std::filesystem::path StateLogFile();

// The user's pictures folder ($XDG_PICTURES_DIR, from the environment or from user-dirs.dirs),
// or nothing when it is not set or does not exist.
std::filesystem::path PicturesDir();

// True when nobody reads standard error: the game was started from the desktop's menu.
bool StartedWithoutTerminal();

}  // namespace desktop_places
