/*
 * Cuts a small font with just the requested characters out of one face of a font file and returns
 * its bytes. The harfbuzz functions are looked up by name once and kept in a table that later
 * calls share. A cut goes from file to blob to face, then with the set of characters to a new
 * face, whose bytes are copied out. Failure returns an empty string with the reason in `error`.
 */
#include "platform/desktop/font_subset.h"

#include <dlfcn.h>
#include <hb-subset.h>

#include <memory>

namespace engine::desktop {
namespace {

// harfbuzz's subsetter, opened the first time a subset is cut: a launch that finds its subsets
// never loads it, and none loads it before its first frame. The rest of harfbuzz comes with it.
struct Subsetter {
    // The types come from the header's declarations; decltype does not evaluate its operand, so
    // these fields do not make the program link to the library.
    decltype(&hb_blob_create_from_file_or_fail) blobFromFile;
    decltype(&hb_blob_get_data) blobData;
    decltype(&hb_blob_destroy) destroyBlob;
    decltype(&hb_face_create) createFace;
    decltype(&hb_face_get_glyph_count) glyphCount;
    decltype(&hb_face_reference_blob) faceBlob;
    decltype(&hb_face_destroy) destroyFace;
    decltype(&hb_set_add) addToSet;
    decltype(&hb_subset_input_create_or_fail) createInput;
    decltype(&hb_subset_input_unicode_set) inputUnicodes;
    decltype(&hb_subset_input_destroy) destroyInput;
    decltype(&hb_subset_or_fail) subset;
};

// `Function` is deduced from the field passed in, so a name paired with the wrong field would
// still compile.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The subsetter, or null with the reason in `error`. It stays loaded for the process's life.
const Subsetter* OpenSubsetter(std::string& error) {
    // A local static is initialised once, even when threads arrive together. A failure is kept
    // too: later calls get the same reason without another attempt.
    static const std::pair<std::unique_ptr<Subsetter>, std::string> opened = [] {
        constexpr const char* kLibrary = "libharfbuzz-subset.so.0";
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::pair{std::unique_ptr<Subsetter>(), std::string(dlerror())};
        auto s = std::make_unique<Subsetter>();
        // The chain stops at the first name not found, so dlerror below still describes that
        // lookup.
        bool found = Find(library, "hb_blob_create_from_file_or_fail", s->blobFromFile) &&
                     Find(library, "hb_blob_get_data", s->blobData) &&
                     Find(library, "hb_blob_destroy", s->destroyBlob) &&
                     Find(library, "hb_face_create", s->createFace) &&
                     Find(library, "hb_face_get_glyph_count", s->glyphCount) &&
                     Find(library, "hb_face_reference_blob", s->faceBlob) &&
                     Find(library, "hb_face_destroy", s->destroyFace) &&
                     Find(library, "hb_set_add", s->addToSet) &&
                     Find(library, "hb_subset_input_create_or_fail", s->createInput) &&
                     Find(library, "hb_subset_input_unicode_set", s->inputUnicodes) &&
                     Find(library, "hb_subset_input_destroy", s->destroyInput) &&
                     Find(library, "hb_subset_or_fail", s->subset);
        if (!found) {
            return std::pair{std::unique_ptr<Subsetter>(),
                             std::string(kLibrary) + " lacks a function: " + dlerror()};
        }
        return std::pair{std::move(s), std::string()};
    }();
    // Empty after a successful load, so this also clears what the caller had in `error`.
    error = opened.second;
    return opened.first.get();
}

// A harfbuzz object, destroyed with the function the subsetter found for it.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

std::string MakeFontSubset(const std::string& file, int faceIndex,
                           const std::vector<char32_t>& characters, std::string& error) {
    const Subsetter* hb = OpenSubsetter(error);
    if (!hb) return {};
    Owned<hb_blob_t> blob(hb->blobFromFile(file.c_str()), hb->destroyBlob);
    if (!blob) {
        error = "cannot read " + file;
        return {};
    }
    Owned<hb_face_t> face(hb->createFace(blob.get(), static_cast<unsigned>(faceIndex)),
                          hb->destroyFace);
    // harfbuzz answers an index the file does not have with an empty face rather than null, so the
    // glyph count is what shows it.
    if (hb->glyphCount(face.get()) == 0) {
        error = file + " has no face " + std::to_string(faceIndex);
        return {};
    }
    Owned<hb_subset_input_t> input(hb->createInput(), hb->destroyInput);
    if (!input) {
        error = "out of memory";
        return {};
    }
    // The set belongs to `input` and goes with it, so it gets no owner of its own.
    hb_set_t* unicodes = hb->inputUnicodes(input.get());
    for (char32_t c : characters) hb->addToSet(unicodes, c);
    Owned<hb_face_t> subset(hb->subset(face.get(), input.get()), hb->destroyFace);
    if (!subset) {
        error = "harfbuzz cannot cut face " + std::to_string(faceIndex) + " of " + file;
        return {};
    }
    // This takes a reference of its own on the blob, given back by `bytes`. The data lives only as
    // long as the blob, so it is copied, with its length given because font data contains zero
    // bytes.
    Owned<hb_blob_t> bytes(hb->faceBlob(subset.get()), hb->destroyBlob);
    unsigned length = 0;
    const char* data = hb->blobData(bytes.get(), &length);
    return std::string(data, length);
}

}  // namespace engine::desktop
