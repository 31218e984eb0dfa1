// The log file is appended to by every launch: it stays bounded, and nothing but a regular file
// of the player's is ever written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/log.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

constexpr std::size_t kLimit = 8u << 20;

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetQuiet(true); }
    // TearDown runs before dir is destroyed, so the log is reset while its folder still exists.
    void TearDown() override { Log::Reset(); }
    TempDir dir;
    const fs::path file = dir.Path() / "pipeball.log";
};

TEST_F(LogFileTest, AFullLogIsStartedAfreshAndARunThatFillsItStopsWritingToIt) {
    // A file of exactly the limit already counts as full: it is moved aside whole, and the new
    // launch's line opens an empty file.
    WriteFile(file, std::string(kLimit, 'x'));
    ASSERT_EQ(Log::SetFile(file), "");
    Log::Info("a new launch");
    EXPECT_EQ(fs::file_size(dir.Path() / "pipeball.log.old"), kLimit);
    EXPECT_EQ(ReadFile(file), "[info] a new launch\n");

    const std::string line(1000, 'y');
    // At 1000 bytes a line this makes 16778 calls, about twice what fits. The 100 bytes allowed
    // over the limit below leave room for the closing note.
    for (std::size_t written = 0; written < 2 * kLimit; written += line.size()) Log::Info(line);
    EXPECT_LE(fs::file_size(file), kLimit + 100);
    EXPECT_NE(ReadFile(file).find("the log file is full"), std::string::npos);
}

TEST_F(LogFileTest, OnlyARegularFileIsTaken) {
    const fs::path precious = dir.Write("precious", "kept");
    const fs::path link = dir.Path() / "link";
    fs::create_symlink(precious, link);
    const fs::path fifo = dir.Path() / "fifo";
    // A plain blocking open of a fifo for writing waits for a reader, and there is none here, so
    // it would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        fs::path path;
        std::string problem;
    };
    for (const Case& c :
         {Case{link, "it is a symbolic link"}, Case{fifo, "it is not a regular file"},
          Case{dir.Path(), "Is a directory"}}) {
        EXPECT_EQ(Log::SetFile(c.path), c.problem) << c.path;
        Log::Info("not written");
    }
    EXPECT_EQ(ReadFile(precious), "kept");
}

}  // namespace
