// The UI's fonts with subsets kept in a data folder: a launch after one that drew the game's texts
// opens the subsets instead of the whole CJK faces, and draws the very same pixels.
#include "platform/desktop/font_library.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::desktop::FontLibrary;

// The game loads fontconfig's configuration once for the process and leaves it to the process's
// end; the tests free it, so the leak check sees only what the fonts themselves keep.
class FontconfigConfiguration : public ::testing::Environment {
    void TearDown() override { FcFini(); }
};
const auto* const kFontconfig = ::testing::AddGlobalTestEnvironment(new FontconfigConfiguration);

// Texts of the home screen and the settings panel, at sizes the screens use.
const std::vector<std::string> kGameTexts = {"极速管道球",
                                             "穿过缝隙 · 收集钻石",
                                             "开始游戏",
                                             "最高分 128",
                                             "按 ← → 键或左右滑动，转动小球",
                                             "设置",
                                             "音效",
                                             "隐私政策",
                                             "联系我们",
                                             "如有问题或建议，请发邮件至：",
                                             "新纪录!",
                                             "看视频 +20",
                                             "Score 42, fi ffl WAV"};
const int kSizes[] = {14, 31, 96};

// A text drawn as the renderer draws it: its size and every pixel.
struct Drawn {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool operator==(const Drawn&) const = default;
};

Drawn Draw(FontLibrary& fonts, int size, bool bold, const std::string& text) {
    TTF_Font* font = fonts.Get(size, bold, text);
    if (!font) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (!surface) return {};
    Drawn drawn{surface->w, surface->h, {}};
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        drawn.rgba.insert(drawn.rgba.end(), pixels + y * surface->pitch,
                          pixels + y * surface->pitch + surface->w * 4);
    }
    SDL_FreeSurface(surface);
    return drawn;
}

class FontLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sink = engine::Log::AddSink([this](engine::Log::Level, std::string_view line) {
            logged += std::string(line) + "\n";
        });
    }
    void TearDown() override { engine::Log::RemoveSink(sink); }

    // A library on the subset folder, as a launch opens it.
    std::unique_ptr<FontLibrary> Launch(const fs::path& dir) {
        auto fonts = std::make_unique<FontLibrary>(dir);
        std::string error;
        EXPECT_TRUE(fonts->Init(error)) << error;
        return fonts;
    }

    // Every game text in both weights at every size.
    std::vector<Drawn> DrawGameTexts(FontLibrary& fonts) {
        std::vector<Drawn> drawn;
        for (bool bold : {false, true}) {
            for (int size : kSizes) {
                for (const std::string& text : kGameTexts) {
                    drawn.push_back(Draw(fonts, size, bold, text));
                }
            }
        }
        return drawn;
    }

    // A launch that draws the game's texts and keeps their subsets, as the first launch does.
    void KeepGameTexts() {
        auto fonts = Launch(dir);
        DrawGameTexts(*fonts);
        fonts->FinishSubsets();
    }

    bool DrawsFromSubsets(const FontLibrary& fonts) {
        return !fonts.OpenedWholeFace(false) && !fonts.OpenedWholeFace(true);
    }

    TempDir temp;
    fs::path dir = temp.Path() / "fonts";
    std::string logged;
    int sink = 0;
};

TEST_F(FontLibraryTest, TheNextLaunchDrawsTheGameTextsFromSubsetsPixelForPixel) {
    auto first = Launch(dir);
    const std::vector<Drawn> whole = DrawGameTexts(*first);
    EXPECT_TRUE(first->OpenedWholeFace(false) && first->OpenedWholeFace(true));
    // Cut behind the game after a frame; the way out waits for it.
    first->KeepSubsets();
    first->FinishSubsets();
    first.reset();
    ASSERT_TRUE(fs::exists(dir / "regular.subset") && fs::exists(dir / "bold.subset"));
    EXPECT_LT(fs::file_size(dir / "regular.subset"), 200u * 1024) << "a subset, not the face";

    auto next = Launch(dir);
    const std::vector<Drawn> fromSubsets = DrawGameTexts(*next);
    EXPECT_TRUE(DrawsFromSubsets(*next));
    ASSERT_EQ(fromSubsets.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_GT(whole[i].width, 0);
        EXPECT_TRUE(fromSubsets[i] == whole[i]) << "text " << i % kGameTexts.size();
    }
    next->FinishSubsets();
    EXPECT_EQ(logged, "") << "nothing new to cut, nothing to report";
}

TEST_F(FontLibraryTest, ACharacterTheSubsetLacksIsDrawnWholeAndJoinsTheNextSubset) {
    KeepGameTexts();
    const std::string text = "商店里抽取新的小球";  // 抽取新的 are in no game text above
    FontLibrary withoutSubsets;
    std::string error;
    ASSERT_TRUE(withoutSubsets.Init(error)) << error;
    const Drawn expected = Draw(withoutSubsets, 31, false, text);

    auto second = Launch(dir);
    EXPECT_TRUE(Draw(*second, 31, false, text) == expected);
    EXPECT_TRUE(second->OpenedWholeFace(false));
    EXPECT_FALSE(second->OpenedWholeFace(true)) << "the bold texts are all in its subset";
    EXPECT_TRUE(Draw(*second, 31, false, kGameTexts[0]) ==
                Draw(withoutSubsets, 31, false, kGameTexts[0]));
    second->FinishSubsets();

    auto third = Launch(dir);
    EXPECT_TRUE(Draw(*third, 31, false, text) == expected);
    EXPECT_TRUE(DrawGameTexts(*third) == DrawGameTexts(withoutSubsets)) << "nothing lost";
    EXPECT_TRUE(DrawsFromSubsets(*third));
}

TEST_F(FontLibraryTest, ADamagedForeignOrStaleSubsetIsCutAgain) {
    struct Case {
        const char* name;
        std::string (*spoil)(std::string);
        const char* log;
    };
    const Case cases[] = {
        {"cut short", [](std::string s) { return s.substr(0, s.size() - 100); }, "is damaged"},
        {"a byte of the font changed",
         [](std::string s) {
             s[s.size() - 500] ^= 0x20;
             return s;
         },
         "is damaged"},
        {"a character list changed",
         [](std::string s) {
             s.replace(s.find("characters 20 21"), 16, "characters 20 22");
             return s;
         },
         "is damaged"},
        {"cut from an older copy of the face",
         [](std::string s) {
             std::size_t mtime = s.find("characters") - 4;
             s[mtime] = s[mtime] == '1' ? '2' : '1';
             return s;
         },
         "was cut from another font"},
        {"not a subset", [](std::string) { return std::string("\x89PNG\r\n\x1a\n0000", 12); },
         "is not one of the game's"},
        {"empty", [](std::string) { return std::string(); }, "is not one of the game's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        KeepGameTexts();
        const fs::path file = dir / "regular.subset";
        WriteFile(file, c.spoil(ReadFile(file)));
        logged.clear();

        auto spoilt = Launch(dir);
        EXPECT_NE(logged.find("font subset " + file.string() + " " + c.log), std::string::npos)
            << logged;
        EXPECT_GT(Draw(*spoilt, 31, false, kGameTexts[0]).width, 0);
        EXPECT_TRUE(spoilt->OpenedWholeFace(false));
        EXPECT_FALSE(spoilt->OpenedWholeFace(true)) << "the bold subset is sound";
        spoilt->FinishSubsets();

        auto next = Launch(dir);
        Draw(*next, 31, false, kGameTexts[0]);
        EXPECT_FALSE(next->OpenedWholeFace(false)) << "cut again";
    }
}

TEST_F(FontLibraryTest, AFolderThatCannotBeWrittenStillDrawsEveryText) {
    // A file where the folder would be: nothing can be made under it.
    const fs::path blocked = temp.Write("data", "a file") / "fonts";
    auto fonts = Launch(blocked);
    const std::vector<Drawn> drawn = DrawGameTexts(*fonts);
    fonts->KeepSubsets();
    fonts->FinishSubsets();
    for (const Drawn& text : drawn) EXPECT_GT(text.width, 0);
    EXPECT_NE(logged.find("font subset " + (blocked / "regular.subset").string() +
                          " not kept for the next launch"),
              std::string::npos)
        << logged;
    // Tried once a launch, not on every frame.
    logged.clear();
    Draw(*fonts, 31, false, "抽取");
    fonts->KeepSubsets();
    fonts->FinishSubsets();
    EXPECT_EQ(logged, "");
}

}  // namespace
