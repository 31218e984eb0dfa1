// Uses each library of the web prefix once, with a result that is wrong if the library was built
// or linked wrongly; exits non-zero on the first wrong result.
#include <SDL.h>
#include <SDL_ttf.h>
#include <hb-subset.h>
#include <hb.h>
#include <linebreak.h>
#include <nettle/sha2.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kFont = "/font.ttc";
const char* const kText = "你好 pipeball";

// Exits on the first failure, so the lines after a call may rely on what it checked: a pointer
// found non-null here is used below without another test.
void Expect(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok) std::exit(1);
}

void CheckNettle() {
    const std::string text = "pipeball";
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    std::string hex;
    for (uint8_t byte : digest) {
        // Two hexadecimal digits and the terminating null that snprintf writes. The zero padding
        // matters: without it a byte such as 0x0a would give one digit and shift the rest of the
        // text.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    Expect(hex == "aeca353cc50493b287815a41e464ad6d081b9b2d8794d30c3a2278176b6a9cf5",
           "nettle hashes a text with SHA-256");
}

void CheckUnibreak() {
    // Sets up libunibreak's lookup tables, so it comes before any text is analysed.
    init_linebreak();
    const std::vector<utf32_t> text = {0x4F60, 0x597D, 0x4E16, ' ', 'a', 'b'};
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(text.data(), text.size(), "zh", breaks.data());
    // breaks[i] tells whether a line may end after character i. Index 0 lies between two Chinese
    // characters, index 3 is the space before "a", and index 4 lies between "a" and "b".
    Expect(breaks[0] == LINEBREAK_ALLOWBREAK && breaks[3] == LINEBREAK_ALLOWBREAK &&
               breaks[4] == LINEBREAK_NOBREAK,
           "libunibreak breaks between Chinese characters and after a space, not inside a word");
}

void CheckHarfbuzz() {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(kFont);
    Expect(blob != nullptr, "harfbuzz reads the font file");
    // Index 0 picks the first face, as a .ttc file can hold several.
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, kText, -1, 0, -1);
    // Fills in the direction, script and language from the text just added; hb_shape needs a
    // direction to be set.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    // kText has 2 Chinese characters, 1 space and 8 Latin letters, so 11 glyphs. After shaping,
    // codepoint holds a glyph index rather than a Unicode value, and index 0 means the font lacks
    // the character.
    bool allFound = count == 11;
    for (unsigned i = 0; i < count; ++i) allFound = allFound && glyphs[i].codepoint != 0;
    Expect(allFound, "harfbuzz shapes the text to one known glyph a character");

    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    hb_set_add(hb_subset_input_unicode_set(input), 0x4F60);
    hb_face_t* subset = hb_subset_or_fail(face, input);
    // A subset keeps glyph 0 for missing characters, so one requested character makes at least 2
    // glyphs. The upper bound, a hundredth of the full face, shows that the rest was really
    // dropped.
    Expect(subset != nullptr && hb_face_get_glyph_count(subset) >= 2 &&
               hb_face_get_glyph_count(subset) < hb_face_get_glyph_count(face) / 100,
           "harfbuzz-subset cuts a one-character subset of the font");
    hb_face_destroy(subset);
    hb_subset_input_destroy(input);
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

SDL_Surface* RenderGlyphs() {
    // The flag 0 starts no SDL subsystem, so no display is needed to render text into memory.
    Expect(SDL_Init(0) == 0 && TTF_Init() == 0, "SDL and SDL_ttf start");
    TTF_Font* font = TTF_OpenFont(kFont, 32);
    Expect(font != nullptr, "SDL_ttf opens the font");
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, kText, SDL_Color{255, 255, 255, 255});
    Expect(surface != nullptr && surface->w > 100 && surface->h >= 32,
           "SDL_ttf renders the text to a surface");
    TTF_CloseFont(font);
    // Fixes the bytes of a pixel as red, green, blue, alpha on any byte order. The ink count below
    // and PNG_FORMAT_RGBA in CheckPng both rely on that layout.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    int inked = 0;
    for (int y = 0; y < pixels->h; ++y) {
        // Rows are stepped by pitch, not by 4 * w, because SDL may pad the end of a row.
        const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
        // Byte 3 of a pixel is its alpha. The text is white throughout, so coverage shows only
        // there; above 128 counts as inked.
        for (int x = 0; x < pixels->w; ++x) inked += row[4 * x + 3] > 128;
    }
    Expect(inked > 100, "the rendered surface holds the glyphs' ink");
    // The caller owns the surface and has to free it.
    return pixels;
}

void CheckPng(SDL_Surface* pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = pixels->w;
    image.height = pixels->h;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A first pass that only measures: it sets size, which the buffer is then allocated from. The
    // macro takes image itself and not its address, unlike the write below.
    Expect(png_image_write_get_memory_size(image, size, 0, pixels->pixels, pixels->pitch,
                                           nullptr) != 0,
           "libpng sizes the PNG");
    std::vector<unsigned char> encoded(size);
    Expect(png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels->pixels,
                                     pixels->pitch, nullptr) != 0,
           "libpng writes the surface as a PNG to memory");

    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    Expect(png_image_begin_read_from_memory(&decoded, encoded.data(), size) != 0 &&
               decoded.width == image.width && decoded.height == image.height,
           "libpng reads the PNG back (zlib both ways)");
    // Releases the reader's state, which png_image_begin_read_from_memory keeps for a later
    // png_image_finish_read that is not called here.
    png_image_free(&decoded);
}

}  // namespace

int main() {
    CheckNettle();
    CheckUnibreak();
    CheckHarfbuzz();
    SDL_Surface* pixels = RenderGlyphs();
    CheckPng(pixels);
    // The surface is handed from RenderGlyphs to CheckPng and freed while SDL is still running.
    SDL_FreeSurface(pixels);
    TTF_Quit();
    SDL_Quit();
    std::puts("every web library links and works");
    return 0;
}
