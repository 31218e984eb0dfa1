// Runs of the real executable recorded and played again headless, and the replays it refuses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/replay_file.h"
#include "tests/app/run_binary.h"
#include "tests/support/files.h"

namespace {

constexpr const char* kPlay = "Canvas/HomePanel/PlayButton";
constexpr const char* kRevive = "Canvas/ContinuePanel/Card/ReviveButton";
constexpr const char* kReplay = "Canvas/ContinuePanel/ReplayButton";

// The last line of the output holding a dump.
std::string LastDump(const std::string& out) {
    std::string last;
    std::size_t at = 0;
    while ((at = out.find("{\"", at)) != std::string::npos) {
        std::size_t end = out.find('\n', at);
        last = out.substr(at, end - at);
        at = end;
    }
    return last;
}

class ReplayRunTest : public ::testing::Test {
  protected:
    // A run with a crash, a revive the desktop Java side answers, steering, a second crash
    // left to time out and a replay, recorded into `replay`.
    void SetUp() override {
        const std::string script = "at 1 click " + std::string(kPlay) +
                                   "\n"
                                   "at 4.5 click " +
                                   kRevive +
                                   "\n"
                                   "at 9 key right down\n"
                                   "at 9.6 key right up\n"
                                   "at 19.5 click " +
                                   kReplay +
                                   "\n"
                                   "at 22 dump\n";
        recorded =
            RunBinary({"--headless", "--script", files.Write("run.txt", script).string(), "--seed",
                       "7", "--data-dir", data.Path().string(), "--record", replay.string()});
    }

    BinaryResult Replay(const std::filesystem::path& file, const std::string& script) {
        return RunBinary({"--headless", "--replay", file.string(), "--script",
                          files.Write("replayed.txt", script).string(), "--data-dir",
                          data.Path().string()});
    }

    TempDir files;
    TempDir data;
    std::filesystem::path replay = files.Path() / "run.pbreplay";
    BinaryResult recorded;
};

TEST_F(ReplayRunTest, AReplayedRunEndsAsTheRecordedOne) {
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    ASSERT_NE(recorded.err.find("[desktop SDK] rewarded video finished"), std::string::npos)
        << recorded.err;
    EXPECT_NE(recorded.err.find("this run is kept as the replay replays/last-run.pbreplay in the "
                                "data directory"),
              std::string::npos)
        << recorded.err;
    EXPECT_EQ(ReadFile(data.Path() / "replays/last-run.pbreplay"), ReadFile(replay));

    BinaryResult replayed = Replay(replay, "at 22 dump\n");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_NE(replayed.err.find("the replay ended as the recorded run did"), std::string::npos)
        << replayed.err;
    EXPECT_EQ(replayed.err.find("[desktop SDK]"), std::string::npos) << "no Java side replays";
    EXPECT_EQ(LastDump(replayed.out), LastDump(recorded.out));
    EXPECT_NE(LastDump(recorded.out).find("\"panels\":[\"PlayPanel\"]"), std::string::npos)
        << "the replay button started a new run: " << LastDump(recorded.out);
}

// The recorded run raised the best score from none; a later run that does not is kept as the last
// run only, written in place of a link planted where the last run goes, not through it.
TEST_F(ReplayRunTest, TheDataDirectoryKeepsTheLastRunAndTheBestOneNotThroughALink) {
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::filesystem::path kept = data.Path() / "replays";
    EXPECT_EQ(ReadFile(kept / "best-run.pbreplay"), ReadFile(replay));
    const std::filesystem::path elsewhere = files.Write("elsewhere.txt", "not the game's");
    std::filesystem::remove(kept / "last-run.pbreplay");
    std::filesystem::create_symlink(elsewhere, kept / "last-run.pbreplay");

    BinaryResult idle = RunBinary(
        {"--headless", "--seconds", "2", "--seed", "7", "--data-dir", data.Path().string()});
    ASSERT_EQ(idle.status, 0) << idle.err;
    EXPECT_EQ(ReadFile(elsewhere), "not the game's");
    EXPECT_TRUE(std::filesystem::is_regular_file(
        std::filesystem::symlink_status(kept / "last-run.pbreplay")));
    EXPECT_NE(ReadFile(kept / "last-run.pbreplay"), ReadFile(replay));
    EXPECT_EQ(ReadFile(kept / "best-run.pbreplay"), ReadFile(replay));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept), {}), 2);
}

// A run the process does not live to finish is kept as far as it went, and replays to there.
TEST(ReplayKillTest, AKilledRunIsKeptAsFarAsItWent) {
    TempDir data;
    TempDir replayed;
    const std::filesystem::path kept = data.Path() / "replays/last-run.pbreplay";
    RunningBinary game({"--headless", "--autoplay", "--seconds", "80000", "--seed", "7",
                        "--data-dir", data.Path().string()});
    for (int tries = 0; tries < 3000 && !std::filesystem::exists(kept); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    game.Signal(SIGKILL);
    game.Wait();
    ASSERT_TRUE(std::filesystem::exists(kept)) << "nothing kept in 30 s";

    BinaryResult replay = RunBinary(
        {"--headless", "--replay", kept.string(), "--data-dir", replayed.Path().string()});
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_NE(replay.err.find("the replay ended as the recorded run did"), std::string::npos)
        << replay.err;
}

TEST_F(ReplayRunTest, AReplayFromElsewhereOrDamagedIsRefusedWithAReason) {
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::string bytes = ReadFile(replay);
    const std::string version = PIPEBALL_VERSION_TEXT;
    auto changed = [&](std::size_t at, char to) {
        std::string copy = bytes;
        copy.at(at) = to;
        return copy;
    };
    // After the magic line, the format and the version's length: the version, the flavour (none)
    // and the configuration's digest.
    const std::size_t versionAt = 18;
    const std::size_t digestAt = versionAt + version.size() + 1;
    struct Case {
        std::string bytes;
        std::string says;
    };
    ASSERT_EQ(bytes.substr(versionAt, version.size()), version);
    const Case cases[] = {
        {changed(versionAt, 'x'), "a replay plays only on the version that recorded it"},
        {bytes.substr(0, bytes.size() / 2), "the replay is truncated"},
        {changed(digestAt, static_cast<char>(bytes[digestAt] ^ 1)), "another configuration"},
    };
    for (const Case& c : cases) {
        std::filesystem::path file = files.Write("bad.pbreplay", c.bytes);
        BinaryResult refused = Replay(file, "");
        EXPECT_EQ(refused.status, 1) << c.says;
        EXPECT_NE(refused.err.find(c.says), std::string::npos) << refused.err;
    }
    BinaryResult usage = RunBinary({"--headless", "--replay", replay.string(), "--seed", "1"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.err.find("option --seed cannot go with --replay"), std::string::npos)
        << usage.err;
}

// A replay's start and one frame, then `records` and an end record.
std::string Crafted(const std::string& records) {
    engine::ReplayWriter writer(engine::ReplayStart{});
    writer.Frame(engine::ReplayFrame{});
    const std::string end = "\x06\x02{}";  // the end record and its dump
    const std::string whole = std::move(writer).End("{}");
    return whole.substr(0, whole.size() - end.size()) + records + end;
}

// Opens `fifo` for writing once the game has been at it for seconds, which lets a reader that
// waits on it go on: the case then fails on what the game said rather than hanging.
class FifoWatch {
  public:
    explicit FifoWatch(std::filesystem::path fifo)
        : watch_([this, fifo] {
              for (int tick = 0; tick < 100 && !done_; ++tick) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
              if (done_) return;
              const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) ::close(fd);
          }) {}
    ~FifoWatch() {
        done_ = true;
        watch_.join();
    }

  private:
    std::atomic<bool> done_{false};
    std::thread watch_;
};

// Whatever a replay file is made to be, it costs the game no more than its size, is refused with
// the file's name and what is wrong with it, and leaves the player's data as it was.
TEST_F(ReplayRunTest, ACraftedReplayIsRefusedNamingTheFileAndTheFault) {
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::string bytes = ReadFile(replay);
    const std::filesystem::path fifo = files.Path() / "fifo.pbreplay";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path toFifo = files.Path() / "to-fifo.pbreplay";
    std::filesystem::create_symlink(fifo, toFifo);
    std::string messages;  // more of them in one frame than any frame carries
    for (std::size_t i = 0; i <= engine::ReplayFile::kMostEventsPerFrame; ++i) {
        messages += std::string("\x04\x00\x00\x00", 4);
    }
    struct Case {
        std::filesystem::path file;
        std::string says;
    };
    const Case cases[] = {
        {files.Write("truncated.pbreplay", bytes.substr(0, bytes.size() * 2 / 3)), "truncated"},
        // A posted record claiming more pauses than there are bytes.
        {files.Write("lying.pbreplay", Crafted("\x03\x80\x80\x80\x80\x10")),
         "a count of pauses out of range"},
        // A click whose text would be 2^62 bytes long.
        {files.Write("long.pbreplay",
                     Crafted(std::string("\x02\x80\x80\x80\x80\x80\x80\x80\x80\x40"))),
         "runs past its end"},
        {files.Write("messages.pbreplay", Crafted(messages)), "a frame carries more messages than"},
        {files.Write("large.pbreplay", std::string(engine::ReplayFile::kMaxBytes + 1, 'x')),
         "is larger than 16 MiB"},
        {fifo, "is not a regular file"},
        {toFifo, "is not a regular file"},
        {files.Path() / "missing.pbreplay", "there is no such replay"},
    };
    for (const Case& c : cases) {
        FifoWatch watch(fifo);
        BinaryResult refused = Replay(c.file, "");
        EXPECT_EQ(refused.status, 1) << c.file;
        EXPECT_NE(refused.err.find(c.says), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("(" + c.file.string() + ")"), std::string::npos) << refused.err;
    }
    EXPECT_EQ(ReadFile(data.Path() / "replays/last-run.pbreplay"), bytes);

    // A link the player names is read through, as any program would.
    const std::filesystem::path link = files.Path() / "link.pbreplay";
    std::filesystem::create_symlink(replay, link);
    BinaryResult played = Replay(link, "");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.err.find("the replay ended as the recorded run did"), std::string::npos)
        << played.err;
}

}  // namespace
