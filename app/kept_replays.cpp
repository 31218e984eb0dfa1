/*
 * Stores replays as files and reads them back. KeepRunReplay makes the directory, then hands the
 * bytes to WriteReplay once or twice; ReadReplay is the way back, for a path of the caller's
 * choice. Writing reports failure as a text, reading by an exception.
 */
#include "app/kept_replays.h"

#include <system_error>
#include <utility>

#include "platform/bounded_file.h"
#include "platform/durable_file.h"
#include "platform/log.h"
#include "platform/replay_file.h"

namespace fs = std::filesystem;

namespace {

fs::path ReplaysDir(const fs::path& dataDir) {
    return dataDir / "replays";
}

}  // namespace

fs::path LastRunReplay(const fs::path& dataDir) {
    return ReplaysDir(dataDir) / "last-run.pbreplay";
}

fs::path BestRunReplay(const fs::path& dataDir) {
    return ReplaysDir(dataDir) / "best-run.pbreplay";
}

std::string WriteReplay(const fs::path& path, const std::string& replay) {
    // A bare name such as "run.pbreplay" has an empty parent path, so the current directory stands
    // in for it.
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    fs::path fresh;
    try {
        // The fresh file goes in the target's own directory because a rename cannot cross file
        // systems. Until the rename, an older replay at `path` stays whole.
        fresh = engine::WriteFreshFile(dir, "." + path.filename().string(), replay);
        engine::RenameFile(fresh, path);
        engine::SyncDirectory(dir);
        return "";
    } catch (const std::system_error& failure) {
        // `fresh` is still empty when WriteFreshFile itself threw, and then there is no name to
        // remove.
        if (!fresh.empty()) engine::RemoveQuietly(fresh);
        return failure.what();
    }
}

std::string ReadReplay(const fs::path& path) {
    // A file the player names: a link to it is followed, as any program would.
    engine::BoundedRead read =
        engine::ReadBoundedFile(path, engine::ReplayFile::kMaxBytes, engine::Links::Follow);
    if (read.absent) throw engine::ReplayFile::Unreadable("there is no such replay");
    if (!read.problem.empty()) throw engine::ReplayFile::Unreadable("the replay " + read.problem);
    return std::move(read.bytes);
}

void KeepRunReplay(const fs::path& dataDir, const std::string& replay, bool setTheBest) {
    if (std::string error = engine::CreatePrivateDirectory(ReplaysDir(dataDir)); !error.empty()) {
        engine::Log::Error("the run's replay is not kept: " + error);
        return;
    }
    // A failure here does not return: the best run's file is still tried.
    if (std::string error = WriteReplay(LastRunReplay(dataDir), replay); !error.empty()) {
        engine::Log::Error("the run's replay is not kept: " + error);
    }
    if (setTheBest) {
        if (std::string error = WriteReplay(BestRunReplay(dataDir), replay); !error.empty()) {
            engine::Log::Error("the best run's replay is not kept: " + error);
        }
    }
}
