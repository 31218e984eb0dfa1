#include "platform/desktop/font_library.h"

#include <SDL_ttf.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "platform/desktop/font_subset.h"
#include "platform/log.h"
#include "platform/own_thread.h"
#include "platform/startup_trace.h"
#include "platform/utf.h"

namespace engine::desktop {
namespace {

// A CJK family with real weights, so bold glyphs keep their counters open at every size.
constexpr const char* kFamily = "Noto Sans CJK SC";
// Otherwise any face that has the Chinese the game's texts are written in.
constexpr const char* kFallbackPattern = "sans-serif:lang=zh-cn";
// Sizes past these are clamped: a text box cannot ask for a font as big as the screen.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

constexpr int kProbePixelSize = 16;

// A face opened from its file. FreeType reads the tables and glyphs it needs through the file
// rather than a mapping of it: a CJK collection is tens of megabytes, and every page of a mapping
// it touched (with the pages the kernel maps around each one) would count in the game's memory,
// megabytes per face, where a read leaves them in the page cache.
TTF_Font* OpenFace(const FontFace& face, int pixelSize) {
    return TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
}

// A subset's font, read from its bytes in memory, which must outlive it.
TTF_Font* OpenSubset(const KeptSubset& subset, int pixelSize) {
    SDL_RWops* bytes = SDL_RWFromConstMem(subset.font.data(), static_cast<int>(subset.font.size()));
    return bytes ? TTF_OpenFontIndexRW(bytes, 1, pixelSize, 0) : nullptr;
}

// The face opened, when it has the glyphs of Chinese; null otherwise.
TTF_Font* OpenIfChinese(const FontFace& face) {
    TTF_Font* probe = OpenFace(face, kProbePixelSize);
    if (probe && TTF_GlyphIsProvided32(probe, U'游')) return probe;
    if (probe) TTF_CloseFont(probe);
    return nullptr;
}

// Line feeds and other controls are never drawn as glyphs.
bool IsDrawn(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}

bool Covers(const std::vector<char32_t>& characters, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = NextCodePoint(text, at);
        if (IsDrawn(c) && !std::binary_search(characters.begin(), characters.end(), c)) {
            return false;
        }
    }
    return true;
}

// Every subset has printable ASCII, so numbers and Latin names never need the whole face.
void AddAscii(std::set<char32_t>& characters) {
    for (char32_t c = 0x20; c < 0x7F; ++c) characters.insert(c);
}

// Light hinting on every font; a weight without a face of its own is emboldened by the
// rasteriser, which widens every stroke evenly and keeps the counters open.
void Prepare(TTF_Font* font, bool embolden) {
    if (embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
}

// Subsets are cut behind the game's own threads, so they never take a core from a frame.
void RunBehindTheGame() {
    constexpr int kBehind = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBehind);
}

}  // namespace

// A subset to cut: from which face, for which characters, kept where.
struct FontLibrary::Cut {
    Weight* weight;
    FontFace face;
    std::filesystem::path file;
    std::vector<char32_t> characters;
};

FontLibrary::FontLibrary(std::filesystem::path subsetDir) : subsetDir_(std::move(subsetDir)) {}

FontLibrary::~FontLibrary() {
    if (cutting_.valid()) cutting_.wait();
    for (Weight* weight : {&regular_, &bold_}) {
        for (SizedFont* sized : {&weight->fromSubset, &weight->whole}) {
            if (sized->font) TTF_CloseFont(sized->font);
        }
    }
}

bool FontLibrary::Init(std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return false;
    }
    // A subset is only ever cut from a face that covers Chinese: one kept for this very face
    // spares opening the whole face to look.
    if (FindFamilyFace(kFamily, "Regular", regular_.face) &&
        (TakeSubset(regular_) || KeepIfChinese())) {
        if (!FindFamilyFace(kFamily, "Bold", bold_.face)) {
            bold_.face = regular_.face;
            bold_.embolden = true;
        }
        TakeSubset(bold_);
        return true;
    }
    regular_ = Weight(regular_.name);
    if (!FindFontFile(kFallbackPattern, regular_.face.file, regular_.face.index)) {
        error = "fontconfig finds no font for Chinese text (install fonts-noto-cjk)";
        return false;
    }
    // Chinese needs the face to have the glyphs; fontconfig falls back to anything otherwise.
    if (!TakeSubset(regular_) && !KeepIfChinese()) {
        error = "the font fontconfig picks (" + regular_.face.file +
                ") has no Chinese glyphs (install fonts-noto-cjk)";
        return false;
    }
    bold_.face = regular_.face;
    bold_.embolden = true;
    TakeSubset(bold_);
    Log::Info("no " + std::string(kFamily) + " installed: texts use " + regular_.face.file);
    return true;
}

// The probe stays open as the regular font: opening a CJK face costs its tables again.
bool FontLibrary::KeepIfChinese() {
    TTF_Font* font = OpenIfChinese(regular_.face);
    if (!font) return false;
    Prepare(font, false);
    regular_.whole = {font, kProbePixelSize, false};
    return true;
}

std::filesystem::path FontLibrary::SubsetFile(const Weight& weight) const {
    return subsetDir_ / (weight.name + ".subset");
}

bool FontLibrary::TakeSubset(Weight& weight) {
    if (subsetDir_.empty()) return false;
    const std::filesystem::path file = SubsetFile(weight);
    weight.subset =
        ReadKeptSubset(file, KeptSubset::SourceKey(weight.face.file, weight.face.index));
    if (!weight.subset) return false;
    TTF_Font* font = OpenSubset(*weight.subset, kProbePixelSize);
    if (!font) {
        Log::Info("font subset " + file.string() + " cannot be opened (" + TTF_GetError() +
                  "); cutting it again");
        weight.subset.reset();
        return false;
    }
    Prepare(font, weight.embolden);
    weight.fromSubset = {font, kProbePixelSize, false};
    weight.kept.insert(weight.subset->characters.begin(), weight.subset->characters.end());
    return true;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, std::string_view text) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    Weight& weight = bold ? bold_ : regular_;
    if (weight.subset && Covers(weight.subset->characters, text)) {
        return Sized(weight, weight.fromSubset, pixelSize);
    }
    Remember(weight, text);
    SizedFont& whole = weight.whole;
    if (!whole.font && !whole.failed) {
        StartupPhase phase("fonts and labels");
        whole.font = OpenFace(weight.face, pixelSize);
        if (!whole.font) {
            whole.failed = true;
            Log::Error("font " + weight.face.file + " cannot be opened: " + TTF_GetError());
            return nullptr;
        }
        Prepare(whole.font, weight.embolden);
        whole.pixelSize = pixelSize;
    }
    return Sized(weight, whole, pixelSize);
}

TTF_Font* FontLibrary::Sized(Weight& weight, SizedFont& sized, int pixelSize) {
    if (sized.failed) return nullptr;
    if (sized.pixelSize != pixelSize) {
        if (TTF_SetFontSize(sized.font, pixelSize) != 0) {
            Log::Error("font " + weight.face.file + " cannot be set to " +
                       std::to_string(pixelSize) + " px: " + TTF_GetError());
        }
        sized.pixelSize = pixelSize;
    }
    return sized.font;
}

void FontLibrary::Remember(Weight& weight, std::string_view text) {
    if (subsetDir_.empty()) return;
    std::lock_guard lock(mutex_);
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = NextCodePoint(text, at);
        if (IsDrawn(c) && weight.wanted.insert(c).second && !weight.kept.contains(c)) {
            freshWanted_ = true;
        }
    }
}

// Called with the mutex held.
std::vector<FontLibrary::Cut> FontLibrary::CutsWanted() {
    std::vector<Cut> cuts;
    freshWanted_ = false;
    for (Weight* weight : {&regular_, &bold_}) {
        if (weight->cutFailed || std::includes(weight->kept.begin(), weight->kept.end(),
                                               weight->wanted.begin(), weight->wanted.end())) {
            continue;
        }
        std::set<char32_t> characters = weight->kept;
        characters.insert(weight->wanted.begin(), weight->wanted.end());
        AddAscii(characters);
        cuts.push_back({weight, weight->face, SubsetFile(*weight),
                        std::vector<char32_t>(characters.begin(), characters.end())});
    }
    return cuts;
}

void FontLibrary::CutAndKeep(const std::vector<Cut>& cuts) {
    for (const Cut& cut : cuts) {
        // Keyed on the face as it is read now: a font updated meanwhile is cut as it now stands.
        const std::string sourceKey = KeptSubset::SourceKey(cut.face.file, cut.face.index);
        std::string error;
        KeptSubset subset{cut.characters, {}};
        subset.font = MakeFontSubset(cut.face.file, cut.face.index, cut.characters, error);
        if (!subset.font.empty()) error = WriteKeptSubset(cut.file, sourceKey, subset);
        std::lock_guard lock(mutex_);
        if (!error.empty()) {
            Log::Info("font subset " + cut.file.string() +
                      " not kept for the next launch: " + error);
            cut.weight->cutFailed = true;
        } else {
            cut.weight->kept.insert(cut.characters.begin(), cut.characters.end());
        }
    }
}

void FontLibrary::KeepSubsets() {
    if (subsetDir_.empty()) return;
    if (cutting_.valid()) {
        if (cutting_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        cutting_.get();
    }
    std::vector<Cut> cuts;
    {
        std::lock_guard lock(mutex_);
        if (!freshWanted_) return;
        cuts = CutsWanted();
    }
    if (cuts.empty()) return;
    cutting_ = std::async(kOwnThread, [this, cuts = std::move(cuts)] {
        RunBehindTheGame();
        CutAndKeep(cuts);
        // The cut's working memory, megabytes for a CJK face, goes back to the system: freed, it
        // would stay resident in this thread's heap for the rest of the run. (A browser's game
        // has one heap, and no thread.)
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
}

void FontLibrary::FinishSubsets() {
    if (cutting_.valid()) cutting_.get();
    std::vector<Cut> cuts;
    {
        std::lock_guard lock(mutex_);
        if (!freshWanted_) return;
        cuts = CutsWanted();
    }
    CutAndKeep(cuts);
}

}  // namespace engine::desktop
