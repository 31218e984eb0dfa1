#include "platform/desktop/font_subset.h"

#include <hb-subset.h>

#include <memory>

namespace engine::desktop {
namespace {

template <typename T, void (*Destroy)(T*)>
struct Destroyer {
    void operator()(T* object) const { Destroy(object); }
};
template <typename T, void (*Destroy)(T*)>
using Owned = std::unique_ptr<T, Destroyer<T, Destroy>>;

using Blob = Owned<hb_blob_t, hb_blob_destroy>;
using Face = Owned<hb_face_t, hb_face_destroy>;
using Input = Owned<hb_subset_input_t, hb_subset_input_destroy>;

}  // namespace

std::string MakeFontSubset(const std::string& file, int faceIndex,
                           const std::vector<char32_t>& characters, std::string& error) {
    Blob blob(hb_blob_create_from_file_or_fail(file.c_str()));
    if (!blob) {
        error = "cannot read " + file;
        return {};
    }
    Face face(hb_face_create(blob.get(), static_cast<unsigned>(faceIndex)));
    if (hb_face_get_glyph_count(face.get()) == 0) {
        error = file + " has no face " + std::to_string(faceIndex);
        return {};
    }
    Input input(hb_subset_input_create_or_fail());
    if (!input) {
        error = "out of memory";
        return {};
    }
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (char32_t c : characters) hb_set_add(unicodes, c);
    Face subset(hb_subset_or_fail(face.get(), input.get()));
    if (!subset) {
        error = "harfbuzz cannot cut face " + std::to_string(faceIndex) + " of " + file;
        return {};
    }
    Blob bytes(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    return std::string(data, length);
}

}  // namespace engine::desktop
