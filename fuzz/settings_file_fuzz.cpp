// The settings file on disk may be anything at all. Reading it fails only as a damaged file, and
// whatever it reads writes back to a file that reads the same: good entries and damaged ones,
// which a save keeps as they were, in a file not many times the size of what was read (a save
// that multiplies the file would fill the disk over a few launches).
#include <cstdint>
#include <string>

#include "platform/settings_codec.h"

namespace {

namespace codec = engine::settings_codec;

bool SameDamaged(const codec::DamagedEntries& a, const codec::DamagedEntries& b) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.json != ib->second.json) return false;
    }
    return true;
}

// NaN compares unequal to itself: compare the stored texts instead.
bool SameEntries(const codec::Contents& a, const codec::Contents& b) {
    return codec::Serialize({a.entries, {}}) == codec::Serialize({b.entries, {}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    codec::Contents contents;
    try {
        contents = codec::Parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const codec::DamagedFile&) {
        return 0;
    }
    const std::string saved = codec::Serialize(contents);
    if (saved.size() > 8 * size + 256) __builtin_trap();
    const codec::Contents reread = codec::Parse(saved);
    if (!SameEntries(contents, reread) || !SameDamaged(contents.damaged, reread.damaged)) {
        __builtin_trap();
    }
    if (codec::Serialize(reread) != saved) __builtin_trap();
    return 0;
}
