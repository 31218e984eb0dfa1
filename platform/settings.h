#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"

namespace engine {

// The engine's persistent key-value store: typed entries (int, float, text) by key, kept in
// memory and written to one file in the data directory by Save(). Reading an entry as another
// type than it was written gives the caller's default, as with any engine's player preferences.
//
// The file is replaced atomically on every save and the previous good file is kept beside it, so
// that the file holds a whole save at every instant. A damaged file (or a directory or a link in
// its place) is moved aside, reported in the error log and the last good copy is loaded instead.
// One damaged entry in a good file is reported by key and stays in the file as it was until a new
// value is set for it; meanwhile it reads as the last good copy's value for the key, or as the
// caller's default when that copy has none, and a file holding it never becomes the last good
// copy: nothing is dropped without a word. Files are written fresh, owner-only, and never through
// a link.
//
// Keys must be UTF-8 (the file is JSON): a setter given another key throws std::invalid_argument
// and stores nothing. Texts may hold any bytes.
class Settings {
  public:
    enum class Kind { Int, Float, String };

    // Loads the store of this data directory (created owner-only when missing) for the game,
    // which owns the directory: damaged files are moved aside. The app calls it at start-up.
    static void Open(const std::filesystem::path& dataDir);
    // Loads the store the way Open does but changes nothing on disk: damaged files are only
    // reported, and Save() refuses.
    static void OpenForReading(const std::filesystem::path& dataDir);
    // An empty store with no file behind it: Save() writes nothing. The state before any Open.
    static void OpenInMemory();
    // The file Save() writes; empty for a store in memory.
    static std::filesystem::path FilePath();
    // What the last open found damaged (files and entries), as reported in the error log.
    static const std::vector<std::string>& Problems();

    static bool HasKey(std::string_view key);
    static std::optional<Kind> KindOf(std::string_view key);
    // Every key, in ascending byte order.
    static std::vector<std::string> Keys();
    // The entry under the key holds a value its reader cannot use (a text that does not decrypt):
    // it becomes a damaged entry as above, kept as it is. True when the last good copy now
    // answers reads of the key; false when it has no value for it, or when that value was already
    // answering and could not be used either (reads then find nothing).
    static bool SetAsideUnreadable(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every entry to the file; false (and an error log line) when it could not, in which
    // case the entries stay in memory for the next try. A store in memory returns false. When
    // the file already holds exactly these entries, nothing is written.
    static bool Save();
    // True when saves were tried since the store was opened and not one of them reached the
    // disk (it is full, say): everything played since is lost.
    static bool EverySaveFailed();
    // Raised after each Save that wrote the file, once it is whole on the disk: where the disk is
    // a copy of lasting storage (a browser's), the backend copies it there then.
    static Event<>& Written();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetString(std::string_view key, std::string value);
    // The text entry under the key without copying it; null when absent or not a text.
    static const std::string* FindString(std::string_view key);
};

}  // namespace engine
