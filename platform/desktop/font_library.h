#pragma once

#include <string>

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
class FontLibrary {
  public:
    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // Finds the font files; false with the reason in `error` when there is none.
    bool Init(std::string& error);
    // The font at a pixel size; null when it cannot be opened (reported once). It keeps that size
    // until the next Get of the same weight.
    TTF_Font* Get(int pixelSize, bool bold);
    const std::string& File() const { return regular_.file; }
    const std::string& BoldFile() const { return bold_.file; }
    // Whether bold text has a face of its own (rather than the regular one made heavier).
    bool HasBoldFace() const { return !bold_.file.empty(); }

  private:
    // Opens the regular face as the regular font when it covers Chinese.
    bool KeepIfChinese();

    FontFace regular_;
    FontFace bold_;
    struct SizedFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        bool failed = false;
    };
    SizedFont regularFont_;
    SizedFont boldFont_;
};

// The face fontconfig picks for a pattern ("sans-serif:lang=zh-cn"); false when it finds none.
bool FindFontFile(const std::string& pattern, std::string& file, int& faceIndex);
// A face of exactly this family and style ("Noto Sans CJK SC", "Bold"); false when that family is
// not installed (fontconfig would otherwise answer with whatever comes closest).
bool FindFamilyFace(const std::string& family, const std::string& style, FontFace& face);

}  // namespace engine::desktop
