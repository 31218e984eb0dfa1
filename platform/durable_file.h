#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Writes a new file in `dir` whose name starts with `prefix` and holds `text`, and returns its
// path. The file is always created fresh under a name nobody else holds (never through a link,
// never over an existing file), readable by its owner only whatever the umask, and on the disk
// before this returns. Throws std::system_error, leaving no file behind.
std::filesystem::path WriteFreshFile(const std::filesystem::path& dir, const std::string& prefix,
                                     const std::string& text);

// Renames a file within its directory in one step; a link at `to` is replaced, never followed.
// Throws std::system_error.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file (a link itself, never its target); a failure is not reported.
void RemoveQuietly(const std::filesystem::path& path);

// Puts a directory's entries (its renames) on the disk. Throws std::system_error.
void SyncDirectory(const std::filesystem::path& dir);

// Creates `dir` and any missing parents, and makes `dir` itself the game's own: for its owner
// only (0700) whatever the umask, a folder that allowed more is narrowed with a log line. A
// link in its place, or a folder of another user, is refused. An empty result, or what went
// wrong.
std::string CreatePrivateDirectory(const std::filesystem::path& dir);

}  // namespace engine
