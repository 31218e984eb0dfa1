/*
 * Round-trips a small generated picture through a PNG file and checks that every byte returns,
 * then gives the loader broken files and the saver a path it cannot use. A failed load yields an
 * empty picture and puts the reason in the caller's string, while a failed save returns false and
 * logs one error. The files live in a temporary folder that each test makes for itself.
 */
#include "platform/desktop/pixels.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/shell_events/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::desktop::Pixels;

// A picture with every kind of pixel a screenshot or a skin has: opaque, see-through, half.
Pixels Sample() {
    Pixels pixels{5, 3, {}};
    // 15 is 5 times 3, one RGBA quad per pixel. The products fit a byte, the largest being 14 * 18
    // = 252. Pixel 0 is (0, 255, 0, 0): with premultiplied alpha its green would come back as 0.
    for (int i = 0; i < 15; ++i) {
        pixels.rgba.insert(pixels.rgba.end(),
                           {static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i),
                            static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i * 18)});
    }
    return pixels;
}

TEST(Pixels, APngComesBackAsItWasSavedWithStraightAlpha) {
    TempDir dir;
    Pixels saved = Sample();
    // Nothing here creates "shots", so SavePng has to make the folder itself.
    auto path = dir.Path() / "shots" / "sample.png";
    ASSERT_TRUE(saved.SavePng(path));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
    // A PNG starts with a non-ASCII byte, and the letters follow at offset 1.
    EXPECT_EQ(ReadFile(path).substr(1, 3), "PNG");
    Pixels loaded = Pixels::LoadPicture(path);
    EXPECT_EQ(loaded.width, 5);
    EXPECT_EQ(loaded.height, 3);
    EXPECT_TRUE(loaded.rgba == saved.rgba);
}

TEST(Pixels, AMissingOrDamagedPictureLoadsEmptyWithTheReason) {
    TempDir dir;
    ASSERT_TRUE(Sample().SavePng(dir.Path() / "whole.png"));
    const std::string whole = ReadFile(dir.Path() / "whole.png");
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated.png", whole.substr(0, whole.size() / 2)},
        {"not_a_png.png", "GIF89a this is something else"},
        {"empty.png", ""},
    };
    for (const Case& c : cases) {
        std::string why;
        Pixels loaded = Pixels::LoadPicture(dir.Write(c.name, c.bytes), &why);
        EXPECT_TRUE(loaded.rgba.empty()) << c.name;
        EXPECT_EQ(loaded.width, 0) << c.name;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(why.rfind("damaged or not a PNG (", 0), 0u) << c.name << ": " << why;
    }
    std::string why;
    EXPECT_TRUE(Pixels::LoadPicture(dir.Path() / "no_such.png", &why).rgba.empty());
    EXPECT_EQ(why, "no such file");
}

TEST(Pixels, AScreenshotThatCannotBeWrittenIsReportedAndLeavesNothing) {
    TempDir dir;
    // A plain file takes the place of the folder the path needs, so the folder cannot be made.
    dir.Write("file", "in the way");
    LogCapture log;
    const auto path = dir.Path() / "file" / "shot.png";
    EXPECT_FALSE(Sample().SavePng(path));
    const std::string reported = "screenshot cannot be written to " + path.string() + ": ";
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].rfind(reported, 0), 0u) << log.errors[0];
    EXPECT_GT(log.errors[0].size(), reported.size()) << "with the reason";
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "file"));
}

}  // namespace
