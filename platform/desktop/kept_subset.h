#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::desktop {

// A font subset kept between launches in the game's data: the face it was cut from, the
// characters it was cut for and the font itself. It is only taken for the very face it was cut
// from, so a font that is updated, moved or replaced is never drawn from a stale subset.
struct KeptSubset {
    // The source face as it stands on the disk: its path, face index, size and modification time.
    // Empty when the file cannot be looked at.
    static std::string SourceKey(const std::string& file, int faceIndex);

    // The characters asked for, ascending and without repeats (some may lack a glyph).
    std::vector<char32_t> characters;
    std::string font;
};

// The subset in `file` when it was cut from the face `sourceKey` names. Nothing, and a log line,
// when there is none to take: missing (silently), cut from another face, damaged or not a subset.
std::optional<KeptSubset> ReadKeptSubset(const std::filesystem::path& file,
                                         const std::string& sourceKey);
// Replaces `file` with `subset` in one step; what went wrong, or empty.
std::string WriteKeptSubset(const std::filesystem::path& file, const std::string& sourceKey,
                            const KeptSubset& subset);

}  // namespace engine::desktop
