// The folders the game keeps its files in (data, caches, logs) go through
// CreatePrivateDirectory, which makes them the player's alone or refuses them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/durable_file.h"
#include "platform/log.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The folder's mode bits, the link followed (what a link names keeps its mode).
unsigned Permissions(const fs::path& path) {
    return static_cast<unsigned>(fs::status(path).permissions() & fs::perms::mask);
}

// Where the game keeps its files must be its player's alone: a folder that others may write in,
// or a link in its place, would let another user have the game write anywhere.
TEST(PrivateDirectoryTest, AFolderNotTheOwnersAloneIsNarrowedOrRefused) {
    struct Case {
        const char* what;
        void (*plant)(const fs::path& dir, const fs::path& outside);
        const char* refusal;  // empty: taken, and private afterwards
        int logLines;
        bool needsRoot = false;  // to give a folder away
    };
    const Case cases[] = {
        {"a folder others may write in",
         [](const fs::path& dir, const fs::path&) {
             fs::create_directory(dir);
             ::chmod(dir.c_str(), 0777);
         },
         "", 1},
        {"a folder of the owner's own",
         [](const fs::path& dir, const fs::path&) { ::mkdir(dir.c_str(), 0700); }, "", 0},
        {"a link to a folder",
         [](const fs::path& dir, const fs::path& outside) {
             fs::create_directory_symlink(outside, dir);
         },
         "is a symbolic link", 0},
        {"a folder of another user",
         [](const fs::path& dir, const fs::path&) {
             fs::create_directory(dir);
             ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
         },
         "belongs to another user", 0, true},
        {"a folder all users share, as /tmp",
         [](const fs::path& dir, const fs::path&) {
             fs::create_directory(dir);
             ::chmod(dir.c_str(), 01777);
         },
         "is shared by all users", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) continue;
        TempDir scratch;
        const fs::path dir = scratch.Path() / "data";
        const fs::path outside = scratch.Path() / "outside";
        fs::create_directory(outside);
        ::chmod(outside.c_str(), 0755);
        c.plant(dir, outside);
        const unsigned planted = Permissions(dir);
        std::vector<std::string> lines;
        const int sink = engine::Log::AddSink(
            [&](engine::Log::Level, std::string_view text) { lines.emplace_back(text); });
        engine::Log::SetQuiet(true);
        const std::string error = engine::CreatePrivateDirectory(dir);
        engine::Log::SetQuiet(false);
        engine::Log::RemoveSink(sink);

        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        EXPECT_EQ(error.empty(), std::string(c.refusal).empty()) << error;
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(c.logLines));
        EXPECT_EQ(Permissions(dir), error.empty() ? 0700u : planted);
        EXPECT_EQ(Permissions(outside), 0755u);
    }
}

}  // namespace
