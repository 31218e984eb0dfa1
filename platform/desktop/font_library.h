#pragma once

#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/desktop/kept_subset.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

// A font file and the face in it (a collection such as Noto's .ttc holds several).
struct FontFace {
    std::string file;
    int index = 0;
};

// The UI's fonts, found through fontconfig: Noto Sans CJK SC in its regular and bold weights
// where it is installed, else any sans-serif face that covers Chinese. Each weight is opened once
// and set to the size asked for: a CJK face holds megabytes of tables, which a font per size
// would load again for every size on screen.
//
// Given a folder of the game's data, it keeps there a subset of each weight: the few hundred
// glyphs of the characters the game has drawn, cut from the face after a launch has drawn them.
// A launch that finds a subset for the very face it would open opens the subset instead, tens of
// kilobytes where the whole face costs megabytes of memory; a text with a character the subset
// lacks is drawn with the whole face (opened then), and that character joins the next subset.
class FontLibrary {
  public:
    // `subsetDir` empty: every text is drawn with the whole faces and nothing is kept.
    explicit FontLibrary(std::filesystem::path subsetDir = {});
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    // Waits for a subset being cut.
    ~FontLibrary();

    // Finds the font files; false with the reason in `error` when there is none.
    bool Init(std::string& error);
    // The font that draws `text` at a pixel size: the weight's subset when it has every
    // character of the text, else the whole face. Null when it cannot be opened (reported once).
    // It keeps that size until the next Get of the same weight.
    TTF_Font* Get(int pixelSize, bool bold, std::string_view text);
    // Once a frame is on the screen: when texts have been drawn with characters the kept subsets
    // lack, cuts new subsets for the next launch on a thread behind the game.
    void KeepSubsets();
    // On the way out: waits for the subsets being cut, and cuts those still wanting.
    void FinishSubsets();

    // Whether a text of this weight has needed the whole face in this launch.
    bool OpenedWholeFace(bool bold) const { return (bold ? bold_ : regular_).whole.font; }

  private:
    struct SizedFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        bool failed = false;
    };
    struct Weight {
        explicit Weight(std::string weightName) : name(std::move(weightName)) {}

        FontFace face;
        // No face of this weight: the regular one made heavier.
        bool embolden = false;
        std::string name;
        // The subset taken at Init; its font stays in memory while it is open.
        std::optional<KeptSubset> subset;
        SizedFont fromSubset;
        SizedFont whole;
        // Guarded by the library's mutex: the characters drawn that `subset` lacks, and those the
        // subset on the disk has (as read, then as last cut).
        std::set<char32_t> wanted;
        std::set<char32_t> kept;
        // Cutting failed this launch (an unwritable folder): not tried again until the next.
        bool cutFailed = false;
    };
    struct Cut;

    bool KeepIfChinese();
    // Opens the weight's kept subset when there is one for its face; false otherwise.
    bool TakeSubset(Weight& weight);
    void Remember(Weight& weight, std::string_view text);
    TTF_Font* Sized(Weight& weight, SizedFont& sized, int pixelSize);
    std::vector<Cut> CutsWanted();
    void CutAndKeep(const std::vector<Cut>& cuts);
    std::filesystem::path SubsetFile(const Weight& weight) const;

    const std::filesystem::path subsetDir_;
    Weight regular_{"regular"};
    Weight bold_{"bold"};
    std::mutex mutex_;
    // Characters were wanted since the last cut was started.
    bool freshWanted_ = false;
    std::future<void> cutting_;
};

// The face fontconfig picks for a pattern ("sans-serif:lang=zh-cn"); false when it finds none.
bool FindFontFile(const std::string& pattern, std::string& file, int& faceIndex);
// A face of exactly this family and style ("Noto Sans CJK SC", "Bold"); false when that family is
// not installed (fontconfig would otherwise answer with whatever comes closest).
bool FindFamilyFace(const std::string& family, const std::string& style, FontFace& face);

}  // namespace engine::desktop
