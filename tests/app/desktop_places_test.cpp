/*
 * Checks the folders the desktop build picks for data, cache, log and screenshots, steering the
 * lookups through environment variables and a temporary HOME with real folders in it. Each
 * variable is held by a scoped object, so its value lasts for the enclosing block and the next
 * block or loop turn sets its own. Expected paths are built from the temporary home, which keeps
 * the results independent of the machine's own settings.
 */
#include "app/desktop_places.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/scoped_environment.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using ScopedEnv = engine::ScopedEnvironmentVariable;

TEST(DesktopPlacesTest, BaseDirectoriesFollowXdgAndIgnoreRelativeValues) {
    TempDir home;
    ScopedEnv homeEnv("HOME", home.Path().string());
    {
        ScopedEnv data("XDG_DATA_HOME", "/srv/data");
        ScopedEnv state("XDG_STATE_HOME", "/srv/state");
        ScopedEnv cache("XDG_CACHE_HOME", "/srv/cache");
        EXPECT_EQ(desktop_places::DataDir(), fs::path("/srv/data/pipeball"));
        EXPECT_EQ(desktop_places::CacheDir(), fs::path("/srv/cache/pipeball"));
        EXPECT_EQ(desktop_places::StateLogFile(), fs::path("/srv/state/pipeball/pipeball.log"));
    }
    // A relative value counts as no value: both relative/data and the nullopt given for the state
    // folder end at the defaults under HOME.
    ScopedEnv data("XDG_DATA_HOME", "relative/data");
    ScopedEnv state("XDG_STATE_HOME", std::nullopt);
    ScopedEnv cache("XDG_CACHE_HOME", "relative/cache");
    EXPECT_EQ(desktop_places::DataDir(), home.Path() / ".local/share/pipeball");
    EXPECT_EQ(desktop_places::CacheDir(), home.Path() / ".cache/pipeball");
    EXPECT_EQ(desktop_places::StateLogFile(), home.Path() / ".local/state/pipeball/pipeball.log");
}

TEST(DesktopPlacesTest, ScreenshotsGoToAPicturesFolderThatExists) {
    TempDir home;
    fs::create_directories(home.Path() / "Bilder");
    fs::create_directories(home.Path() / ".config");
    ScopedEnv homeEnv("HOME", home.Path().string());
    // Without a value here the lookup goes to .config under HOME, where the loop writes
    // user-dirs.dirs.
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    const fs::path userDirs = home.Path() / ".config/user-dirs.dirs";
    struct Case {
        std::optional<std::string> variable;
        std::string userDirsLine;
        fs::path expected;
    };
    // The folder must exist to be chosen: Bilder was created above and is returned, Missing was
    // not and gives an empty path. The second case has no line in the file, so its answer can only
    // come from the variable.
    const Case cases[] = {
        {std::nullopt, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", home.Path() / "Bilder"},
        {home.Path().string() + "/Bilder", "", home.Path() / "Bilder"},
        {std::nullopt, "XDG_PICTURES_DIR=\"$HOME/Missing\"", fs::path()},
        // user-dirs.dirs names the home folder itself for a folder the user turned off.
        {std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"", fs::path()},
        {std::nullopt, "", fs::path()},
    };
    for (const Case& c : cases) {
        WriteFile(userDirs, "# written by xdg-user-dirs-update\n" + c.userDirsLine + "\n");
        ScopedEnv pictures("XDG_PICTURES_DIR", c.variable);
        EXPECT_EQ(desktop_places::PicturesDir(), c.expected) << c.userDirsLine;
    }
}

}  // namespace
