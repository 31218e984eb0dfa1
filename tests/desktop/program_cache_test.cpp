#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/desktop/window_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The order of directory entries is unspecified, so files[0] may be either program.
std::vector<fs::path> Binaries(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
    return files;
}

// Windows opened one after another on the same shader cache, each showing the arcade scene.
class ProgramCacheTest : public WindowTest {
  protected:
    void SetUp() override {
        shaderCacheDir = cache.Path() / "shaders";
        // The world drawn smaller than the window, as on software GL, adds the stretch's program.
        worldScale = 0.5f;
        WindowTest::SetUp();
    }

    // Closes the window and opens the next, as the next launch would; its first frame.
    engine::desktop::Pixels Reopen() {
        TearDown();
        WindowTest::SetUp();
        return Shot();
    }

    // Reopen calls TearDown without destroying the fixture, so this folder and its binaries
    // outlast each window.
    TempDir cache;
};

TEST_F(ProgramCacheTest, TheNextWindowTakesItsProgramsFromTheCacheAndDrawsTheSame) {
    EXPECT_EQ(window->ProgramsLoaded(), 0);
    EXPECT_EQ(window->ProgramsSaved(), 3) << "the scene's program, the UI's and the stretch's";
    ASSERT_EQ(Binaries(shaderCacheDir).size(), 3u);
    const engine::desktop::Pixels compiled = Shot();

    const engine::desktop::Pixels cached = Reopen();
    EXPECT_EQ(window->ProgramsLoaded(), 3);
    EXPECT_EQ(window->ProgramsSaved(), 0);
    EXPECT_TRUE(cached.rgba == compiled.rgba) << "a program from the cache draws the same frame";
}

TEST_F(ProgramCacheTest, DamagedOrForeignBinariesAreCompiledAgainAndReplaced) {
    const engine::desktop::Pixels compiled = Shot();
    const std::vector<fs::path> files = Binaries(shaderCacheDir);
    ASSERT_EQ(files.size(), 3u);
    // One cut short, one whose program the driver refuses.
    std::string whole = ReadFile(files[0]);
    WriteFile(files[0], whole.substr(0, whole.size() / 2));
    std::string foreign = ReadFile(files[1]);
    for (std::size_t i = 16; i < foreign.size(); ++i) foreign[i] = static_cast<char>(i * 7);
    WriteFile(files[1], foreign);

    EXPECT_TRUE(Reopen().rgba == compiled.rgba);
    EXPECT_EQ(window->ProgramsLoaded(), 1) << "the one left whole";
    EXPECT_EQ(window->ProgramsSaved(), 2);

    Reopen();
    EXPECT_EQ(window->ProgramsLoaded(), 3) << "the binaries written instead are taken";
}

TEST_F(ProgramCacheTest, ACacheThatCannotBeWrittenOnlyCostsACompile) {
    fs::remove_all(shaderCacheDir);
    WriteFile(shaderCacheDir, "a file where the folder would be");
    const engine::desktop::Pixels compiled = Reopen();
    EXPECT_EQ(window->ProgramsLoaded(), 0);
    EXPECT_EQ(window->ProgramsSaved(), 0);
    EXPECT_TRUE(Reopen().rgba == compiled.rgba);
}

}  // namespace
