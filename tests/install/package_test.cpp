/*
 * Builds the Debian package with CPack and puts it through the system's own packaging tools, each
 * run as a child process and judged mainly by its exit status. The one test is a chain: the
 * package file found first feeds the later checks, and its contents are unpacked, not installed.
 * ASSERT guards the steps whose output later lines need, while EXPECT lets independent checks all
 * report in one run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/run_binary.h"

namespace {

namespace fs = std::filesystem;

TEST(PackageTest, TheDebianPackageHasItsDependenciesAndPassesTheDistributionsChecks) {
    TempDir out;
    BinaryResult pack = RunProgram(
        PIPEBALL_CPACK, {"-G", "DEB", "--config", PIPEBALL_BUILD_DIR "/CPackConfig.cmake", "-B",
                         out.Path().string()});
    ASSERT_EQ(pack.status, 0) << pack.out << pack.err;
    fs::path deb;
    // The iterator does not enter subfolders, so only a package directly in the output folder
    // counts; the path stays empty when there is none.
    for (const auto& entry : fs::directory_iterator(out.Path())) {
        if (entry.path().extension() == ".deb") deb = entry.path();
    }
    ASSERT_FALSE(deb.empty()) << pack.out;
    EXPECT_TRUE(deb.filename().string().starts_with("pipeball_")) << deb;

    // Lintian leaves its cache of the package's ELF files in the temporary folder: give it one
    // that goes with the test.
    BinaryResult lintian = RunProgram(
        "/usr/bin/env",
        {"TMPDIR=" + out.Path().string(), "/usr/bin/lintian", "--fail-on", "error", deb.string()});
    EXPECT_EQ(lintian.status, 0) << lintian.out << lintian.err;

    // Depends comes back as one line with version limits, hence the substring searches below.
    BinaryResult fields = RunProgram("/usr/bin/dpkg-deb", {"--field", deb.string(), "Depends"});
    ASSERT_EQ(fields.status, 0) << fields.err;
    for (const char* needed : {"libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libpng16-16", "libnettle8",
                               "openjdk-17-jre-headless", "fonts-noto-cjk",
                               "fonts-material-design-icons-iconfont", "libegl1"}) {
        EXPECT_NE(fields.out.find(needed), std::string::npos) << needed << " in " << fields.out;
    }
    // The game mixes its own sound and reads its own PNGs: their libraries' codecs stay off.
    for (const char* unneeded : {"libsdl2-mixer", "libsdl2-image"}) {
        EXPECT_EQ(fields.out.find(unneeded), std::string::npos) << unneeded << " in " << fields.out;
    }

    const fs::path unpacked = out.Path() / "root";
    ASSERT_EQ(RunProgram("/usr/bin/dpkg-deb", {"-x", deb.string(), unpacked.string()}).status, 0);
    EXPECT_TRUE(fs::is_regular_file(unpacked / "usr/games/pipeball"));
    BinaryResult entry = RunProgram(
        "/usr/bin/desktop-file-validate",
        {(unpacked / "usr/share/applications/games.pipeball.Pipeball.desktop").string()});
    EXPECT_EQ(entry.status, 0) << entry.out << entry.err;
    // With --no-net the validator leaves web addresses unvisited, so the result does not hang on a
    // connection.
    BinaryResult metainfo = RunProgram(
        "/usr/bin/appstreamcli",
        {"validate", "--no-net",
         (unpacked / "usr/share/metainfo/games.pipeball.Pipeball.metainfo.xml").string()});
    EXPECT_EQ(metainfo.status, 0) << metainfo.out << metainfo.err;
}

}  // namespace
