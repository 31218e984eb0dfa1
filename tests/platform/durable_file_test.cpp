#include "platform/durable_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

mode_t Permissions(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask keeps the setuid, setgid and sticky bits too, so a stray one would also fail the
    // comparison with 0700.
    return info.st_mode & 07777;
}

// Relative paths are taken from the working directory, as the command line gives them.
TEST(DurableFileTest, CreatePrivateDirectoryMakesTheLastPartOwnerOnly) {
    TempDir scratch;
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process, so it is put back at the end, before the
    // scratch directory goes away.
    fs::current_path(scratch);
    // The second "data" meets a directory that already exists, which must count as success.
    for (const char* path : {"data", "a/b/c", "x/", "./y", "data"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(engine::CreatePrivateDirectory(path), "");
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_EQ(Permissions(path), 0700u);
    }
    scratch.Write("file", "");
    const std::string error = engine::CreatePrivateDirectory("file");
    EXPECT_NE(error.find("is not a directory"), std::string::npos) << error;
    const std::string under = engine::CreatePrivateDirectory("file/data");
    EXPECT_NE(under.find("cannot create"), std::string::npos) << under;
    fs::current_path(before);
}

// The game saves on its main thread while the font subsets are kept on another: files written at
// the same time each get a name of their own and hold their own text.
TEST(DurableFileTest, FilesWrittenFromSeveralThreadsAtOnceEachLandWhole) {
    TempDir scratch;
    constexpr int kThreads = 4;
    constexpr int kFilesEach = 50;
    std::vector<std::vector<fs::path>> written(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kFilesEach; ++i) {
                written[t].push_back(
                    engine::WriteFreshFile(scratch.Path(), "save", "thread " + std::to_string(t)));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::set<fs::path> names;
    for (int t = 0; t < kThreads; ++t) {
        for (const fs::path& path : written[t]) {
            names.insert(path);
            EXPECT_EQ(ReadFile(path), "thread " + std::to_string(t)) << path;
        }
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kThreads * kFilesEach));
}

}  // namespace
