#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/run_binary.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class InstallTest : public ::testing::Test {
  protected:
    // Installs the build into a fresh prefix and moves that prefix elsewhere, as a relocated
    // install or an unpacked package would be.
    void SetUp() override {
        const fs::path staging = root.Path() / "staging";
        BinaryResult install = RunProgram(
            PIPEBALL_CMAKE, {"--install", PIPEBALL_BUILD_DIR, "--prefix", staging.string()});
        ASSERT_EQ(install.status, 0) << install.out << install.err;
        fs::create_directories(prefix.parent_path());
        fs::rename(staging, prefix);
    }
    TempDir root;
    const fs::path prefix = root.Path() / "moved" / "games";
};

TEST_F(InstallTest, EverythingLandsInItsXdgPlace) {
    for (const char* file :
         {"bin/pipeball", "share/pipeball/config/game.json",
          "share/pipeball/java/pipeball-java.jar", "share/pipeball/sounds/click.wav",
          "share/pipeball/texts/隐私政策_Orvane.txt",
          "share/applications/games.pipeball.Pipeball.desktop",
          "share/metainfo/games.pipeball.Pipeball.metainfo.xml",
          "share/icons/hicolor/48x48/apps/games.pipeball.Pipeball.png",
          "share/icons/hicolor/256x256/apps/games.pipeball.Pipeball.png",
          "share/man/man6/pipeball.6"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / fs::u8path(file))) << file;
    }
    EXPECT_TRUE(Contains(ReadFile(prefix / "share/applications/games.pipeball.Pipeball.desktop"),
                         "\nExec=pipeball\n"));
}

TEST_F(InstallTest, TheMovedInstallPlaysToAGameOverWithItsJavaSide) {
    TempDir data;
    const fs::path script = root.Path() / "script.txt";
    WriteFile(script,
              "at 3 click Canvas/HomePanel/PlayButton\n"
              "at 20 expect-log 登录成功,进入游戏...\n"
              "at 20 expect-log 游戏结束\n");
    // Nothing may point it back at the sources or the build tree.
    BinaryResult run = RunProgram(prefix / "bin/pipeball",
                                  {"--headless", "--seed", "1", "--data-dir", data.Path().string(),
                                   "--script", script.string()},
                                  {"PIPEBALL_ASSETS"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.err, "[desktop SDK] login requested")) << run.err;
    EXPECT_FALSE(Contains(run.err, "no Java side")) << run.err;
}

// The install carries no class-data archive of the Java side (the build's is made for the build
// tree's jar). One put there that does not fit, stale or not an archive at all, is left aside by
// the JVM, and the Java side starts as without it.
TEST_F(InstallTest, AClassDataArchiveThatDoesNotFitLeavesTheJavaSideWorking) {
    const fs::path archive = prefix / "share/pipeball/java/pipeball.jsa";
    const fs::path built = fs::path(PIPEBALL_BUILD_DIR) / "share/pipeball/java/pipeball.jsa";
    for (const std::string& content : {ReadFile(built), std::string("not an archive")}) {
        WriteFile(archive, content);
        TempDir data;
        BinaryResult run =
            RunProgram(prefix / "bin/pipeball",
                       {"--headless", "--seconds", "3", "--data-dir", data.Path().string()},
                       {"PIPEBALL_ASSETS"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(Contains(run.err, "登录成功,进入游戏...")) << run.err;
        EXPECT_EQ(run.out, "") << "the JVM says nothing of the archive it left";
    }
}

TEST_F(InstallTest, AMissingDataFolderIsNamedInTheError) {
    fs::remove_all(prefix / "share/pipeball");
    TempDir data;
    BinaryResult run = RunProgram(
        prefix / "bin/pipeball",
        {"--headless", "--seconds", "1", "--data-dir", data.Path().string()}, {"PIPEBALL_ASSETS"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, (prefix / "share/pipeball/config/game.json").string()))
        << run.err;
}

}  // namespace
