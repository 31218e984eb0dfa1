#pragma once

#include <filesystem>
#include <string>

// The replays the game keeps of the player's own runs, in the data directory: the last run, and
// the run that set the best score kept. Two files at most, each no larger than a replay may be,
// written the way the store is (fresh, owner-only, renamed into place, never through a link).

std::filesystem::path LastRunReplay(const std::filesystem::path& dataDir);
std::filesystem::path BestRunReplay(const std::filesystem::path& dataDir);

// Keeps a run's replay as the last run's, and as the best run's when the run raised the best
// score (a best score only rises, so no kept best run beat it). A failure is only logged.
void KeepRunReplay(const std::filesystem::path& dataDir, const std::string& replay,
                   bool setTheBest);

// Writes a replay to `path` the same way; the error, or empty.
std::string WriteReplay(const std::filesystem::path& path, const std::string& replay);
// A replay file's bytes; throws engine::ReplayFile::Unreadable when it is missing, not a regular
// file (a fifo is never waited on) or larger than any replay.
std::string ReadReplay(const std::filesystem::path& path);
