/*
 * Takes the lock on a temporary data folder and tries again while it is held, after it is
 * released, and with its lock file deleted or replaced by a link. Take gives back a holder, or an
 * empty result with the reason in error, and resetting the holder frees the folder.
 */
#include "platform/data_dir_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::DataDirLock;

TEST(DataDirLockTest, OneHolderAtATimeAndFreeAgainOnceReleased) {
    TempDir dir;
    std::string error;
    auto first = DataDirLock::Take(dir, error);
    ASSERT_TRUE(first) << error;

    // This second attempt comes from the same process, so the lock must tell holders apart, not
    // only processes.
    EXPECT_FALSE(DataDirLock::Take(dir, error));
    EXPECT_EQ(error, "another pipeball is using " + dir.Path().string());

    first.reset();
    EXPECT_TRUE(DataDirLock::Take(dir, error)) << error;
}

TEST(DataDirLockTest, ALinkPlantedAtTheLockFileIsNotFollowed) {
    TempDir dir;
    const fs::path outside = dir.Write("outside", "");
    fs::create_directory(dir.Path() / "data");
    fs::create_symlink(outside, dir.Path() / "data" / "pipeball.lock");
    std::string error;
    EXPECT_FALSE(DataDirLock::Take(dir.Path() / "data", error));
    EXPECT_NE(error.find("pipeball.lock"), std::string::npos) << error;
}

// The lock file can be deleted under a running game; the folder it locks cannot be swapped.
TEST(DataDirLockTest, DeletingTheLockFileDoesNotLetASecondGameIn) {
    TempDir dir;
    std::string error;
    auto first = DataDirLock::Take(dir, error);
    ASSERT_TRUE(first) << error;
    fs::remove(dir.Path() / "pipeball.lock");

    EXPECT_FALSE(DataDirLock::Take(dir, error));
    EXPECT_EQ(error, "another pipeball is using " + dir.Path().string());
}

}  // namespace
