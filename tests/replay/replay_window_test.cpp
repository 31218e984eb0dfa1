// A session in a real window (under its own Xvfb), recorded and played again: headless to the
// same final dump, and in a window to the same screenshots at the same steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the game through the shell and waits for it, with its standard output in out and its errors
// in err. The paths are quoted as they are streamed, but arguments goes in as it stands, so the
// shell splits it at spaces. The result is the exit code the shell reports, or -1 if the shell
// itself did not exit normally.
int RunGame(const std::string& arguments, const std::filesystem::path& out,
            const std::filesystem::path& err, bool window) {
    std::ostringstream command;
    if (window) {
        // With -a xvfb-run looks for a free display number, so runs side by side do not fight over
        // one. The screen is taller than the 1280 of the window the tests ask for. Leak detection
        // is off, so a leak cannot turn a good run's exit code into a failure.
        command << PIPEBALL_XVFB_RUN << " -a -s '-screen 0 1280x1400x24' env SDL_AUDIODRIVER=dummy"
                << " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=handle_segv=0:detect_leaks=0 ";
    }
    command << PIPEBALL_BINARY << " " << arguments << " > " << out << " 2> " << err;
    int status = std::system(command.str().c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReplayWindowTest, AWindowSessionReplaysHeadlessAndInAWindowAsItWasPlayed) {
    TempDir dir;
    // Both window runs use these same lines, so they take their pictures at the same seconds and
    // write them to the same two files.
    const std::string shots = "at 12 screenshot " + (dir.Path() / "shot12.png").string() +
                              "\nat 21 screenshot " + (dir.Path() / "shot21.png").string() + "\n";
    // Steering, a crash, a revive the desktop Java side answers, a second crash left to time
    // out, and a replay.
    auto session = dir.Write("session.txt",
                             "at 1 click Canvas/HomePanel/PlayButton\n"
                             "at 4.5 click Canvas/ContinuePanel/Card/ReviveButton\n"
                             "at 9 key right down\n"
                             "at 9.6 key right up\n"
                             "at 19.5 click Canvas/ContinuePanel/ReplayButton\n"
                             "at 22 dump\n" +
                                 shots);
    const auto replay = dir.Path() / "session.pbreplay";
    ASSERT_EQ(RunGame("--script " + session.string() + " --window 720x1280 --seed 3 --data-dir " +
                          (dir.Path() / "data").string() + " --record " + replay.string(),
                      dir.Path() / "recorded.txt", dir.Path() / "recorded.err", true),
              0)
        << ReadFile(dir.Path() / "recorded.err");
    // Makes sure the revive really went by way of the video; without it the replays below would
    // agree on a session that left this path out.
    ASSERT_NE(ReadFile(dir.Path() / "recorded.err").find("rewarded video finished"),
              std::string::npos);
    // The window replay writes to the same names, so the recorded pictures move aside first.
    // Otherwise each would be overwritten and then compared with itself.
    std::filesystem::rename(dir.Path() / "shot12.png", dir.Path() / "recorded12.png");
    std::filesystem::rename(dir.Path() / "shot21.png", dir.Path() / "recorded21.png");

    // This script holds no clicks or keys: the input has to come from the replay, and the script
    // only asks for the dump at second 22, where the session asked for its own.
    auto dump = dir.Write("dump.txt", "at 22 dump\n");
    ASSERT_EQ(RunGame("--headless --replay " + replay.string() + " --script " + dump.string() +
                          " --data-dir " + (dir.Path() / "replayed").string(),
                      dir.Path() / "headless.txt", dir.Path() / "headless.err", false),
              0)
        << ReadFile(dir.Path() / "headless.err");
    const std::string recorded = ReadFile(dir.Path() / "recorded.txt");
    // Two empty outputs would compare equal, so the recorded dump must have something in it.
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(ReadFile(dir.Path() / "headless.txt"), recorded);

    auto screenshots = dir.Write("shots.txt", shots);
    // The data directory is the one the headless replay has already used, so the pictures must
    // match even though that folder is no longer new.
    ASSERT_EQ(
        RunGame("--replay " + replay.string() + " --replay-speed 64 --script " +
                    screenshots.string() + " --data-dir " + (dir.Path() / "replayed").string(),
                dir.Path() / "window.txt", dir.Path() / "window.err", true),
        0)
        << ReadFile(dir.Path() / "window.err");
    for (const char* step : {"12", "21"}) {
        const std::string shot = ReadFile(dir.Path() / ("shot" + std::string(step) + ".png"));
        EXPECT_FALSE(shot.empty()) << step;
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the bytes of both pictures on a
        // mismatch.
        EXPECT_TRUE(shot == ReadFile(dir.Path() / ("recorded" + std::string(step) + ".png")))
            << "the screenshot at " << step << " s differs";
    }
}

// A Java side that takes six seconds to start, recorded in a window: the frames went on without
// it, a revive was asked for while it started and waited for it, and the replay, without a Java
// side, starts it and brings it up where the recorded run did.
TEST(ReplayWindowTest, AJavaSideSlowToStartComesUpInTheReplayWhereItDid) {
    TempDir dir;
    // The revive at 5.0 falls within the six seconds the Java side takes, and the dump a tenth of
    // a second later catches it waiting. The key at 9.0 and the quit at 11.0 come after those six
    // seconds, so the session also covers play with the Java side up.
    auto session = dir.Write("session.txt",
                             "at 1.3 click Canvas/HomePanel/PlayButton\n"
                             "at 5.0 click Canvas/ContinuePanel/Card/ReviveButton\n"
                             "at 5.1 dump\n"
                             "at 9.0 key left down\n"
                             "at 9.5 key left up\n"
                             "at 11.0 app quit\n");
    const auto replay = dir.Path() / "session.pbreplay";
    ASSERT_EQ(RunGame("--script " + session.string() + " --window 720x1280 --seed 5 --data-dir " +
                          (dir.Path() / "data").string() + " --record " + replay.string() +
                          " --java-classpath " + PIPEBALL_JAVA_TEST_JAR +
                          " --java-host games.pipeball.testing.SlowSilentHost",
                      dir.Path() / "recorded.txt", dir.Path() / "recorded.err", true),
              0)
        << ReadFile(dir.Path() / "recorded.err");
    const std::string recorded = ReadFile(dir.Path() / "recorded.txt");
    // If the Java side were up early, the dumps could still match and prove nothing about the
    // wait, so the prompt is required first.
    ASSERT_NE(recorded.find("\"prompt\":\"视频准备中…\""), std::string::npos)
        << "the revive did not wait for the Java side: " << recorded;

    auto dump = dir.Write("dump.txt", "at 5.1 dump\n");
    ASSERT_EQ(RunGame("--headless --replay " + replay.string() + " --script " + dump.string() +
                          " --data-dir " + (dir.Path() / "replayed").string(),
                      dir.Path() / "headless.txt", dir.Path() / "headless.err", false),
              0)
        << ReadFile(dir.Path() / "headless.err");
    EXPECT_EQ(ReadFile(dir.Path() / "headless.txt"), recorded);
    // The dump only compares the state at 5.1, before the Java side is up; this message covers the
    // rest, up to the quit at 11.0.
    EXPECT_NE(
        ReadFile(dir.Path() / "headless.err").find("the replay ended as the recorded run did"),
        std::string::npos);
}

}  // namespace
