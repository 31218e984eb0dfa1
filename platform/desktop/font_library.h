#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

// The UI's font, found through fontconfig as a sans-serif face that covers Chinese, opened once
// per pixel size and weight.
class FontLibrary {
  public:
    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // Finds the font file; false with the reason in `error` when there is none.
    bool Init(std::string& error);
    // The font at a pixel size; null when it cannot be opened (reported once). The bold font
    // draws only a stroke of BoldStroke() pixels round each glyph: fill it with the plain one.
    TTF_Font* Get(int pixelSize, bool bold);
    const std::string& File() const { return file_; }

  private:
    std::string file_;
    int faceIndex_ = 0;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

// Pixels a bold glyph reaches beyond the plain one on every side.
int BoldStroke(int pixelSize);

// The file and face index of the font fontconfig picks for a pattern ("sans-serif:lang=zh-cn");
// false when it finds none.
bool FindFontFile(const std::string& pattern, std::string& file, int& faceIndex);

}  // namespace engine::desktop
