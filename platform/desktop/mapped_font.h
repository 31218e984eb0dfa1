#pragma once

#include <cstddef>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

// A font file mapped into memory, and faces opened from the mapping. FreeType then reads the
// file's tables straight from the page cache instead of through a seek and a read for each
// piece, which for a CJK face is about a thousand system calls; pages it never touches never
// count in the game's memory.
class MappedFont {
  public:
    MappedFont() = default;
    MappedFont(const MappedFont&) = delete;
    MappedFont& operator=(const MappedFont&) = delete;
    ~MappedFont();

    // Face `index` of `file` at a pixel size; null (with SDL_ttf's reason) when it cannot be
    // opened. The first call's file is mapped; faces must be closed before this goes.
    TTF_Font* Open(const std::string& file, int index, int pixelSize);

  private:
    std::string file_;
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine::desktop
