/*
 * Stores a cut-down font on disk and reads it back only if it is whole and came from the same
 * source font. SourceKey describes the source file, WriteKeptSubset puts that key in the header,
 * and ReadKeptSubset compares it with the key it is given. Whatever does not match yields nullopt,
 * which tells the caller to cut the subset again. The header that Header writes and ReadBody
 * parses must change together, along with the format line.
 */
#include "platform/desktop/kept_subset.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <sstream>
#include <system_error>

#include "platform/bounded_file.h"
#include "platform/durable_file.h"
#include "platform/log.h"

namespace engine::desktop {
namespace {

// A kept subset is a text header, then the font:
//   pipeball font subset 1
//   <source key: path, face index, size, modification time, a line each>
//   characters <hexadecimal code points, space separated>
//   font <length in bytes> <FNV-1a of the font, hexadecimal>
//   <the font's bytes>
constexpr const char* kFormatLine = "pipeball font subset 1\n";
// Far past any subset of the game's; a length beyond it marks a damaged file.
constexpr std::size_t kMostFontBytes = 16u << 20;

std::uint64_t Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // The loop variable is unsigned so that bytes above 127 are not sign-extended, which would
    // change the hash.
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string Hex(std::uint64_t value) {
    // A 64-bit value needs at most 16 hexadecimal digits. to_chars writes no terminator, so the
    // end pointer marks the length.
    char text[17];
    auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::string(text, end);
}

std::string Header(const std::string& sourceKey, const KeptSubset& subset) {
    // The source key ends in a newline of its own, so "characters" starts a line. For A and B that
    // line reads "characters 41 42".
    std::string header = kFormatLine + sourceKey + "characters";
    for (char32_t c : subset.characters) header += ' ' + Hex(c);
    header +=
        "\nfont " + std::to_string(subset.font.size()) + ' ' + Hex(Fingerprint(subset.font)) + '\n';
    return header;
}

// Reads the header's last two lines into `subset`; false when they are not as written.
bool ReadBody(std::string_view rest, KeptSubset& subset) {
    std::size_t charactersEnd = rest.find('\n');
    std::size_t fontEnd = rest.find('\n', charactersEnd + 1);
    // Both searches can run before this test: if the first finds nothing, npos + 1 wraps to 0 and
    // the second finds nothing either.
    if (charactersEnd == std::string_view::npos || fontEnd == std::string_view::npos) return false;
    std::istringstream characters(std::string(rest.substr(0, charactersEnd)));
    std::istringstream font(std::string(rest.substr(charactersEnd + 1, fontEnd - charactersEnd)));
    std::string word;
    if (!(characters >> word) || word != "characters") return false;
    std::uint32_t c = 0;
    while (characters >> std::hex >> c) {
        // Code points must rise strictly and stay within Unicode, so whoever fills KeptSubset must
        // keep them sorted and without duplicates, or the file will read back as damaged.
        if (c > 0x10FFFF || (!subset.characters.empty() && c <= subset.characters.back())) {
            return false;
        }
        subset.characters.push_back(c);
    }
    // The loop ends on any failed read; a stray word such as "zz" stops it short of the line's
    // end, which this tells apart from a finished list.
    if (!characters.eof()) return false;
    std::size_t length = 0;
    std::uint64_t fingerprint = 0;
    if (!(font >> word >> std::dec >> length >> std::hex >> fingerprint) || word != "font") {
        return false;
    }
    std::string_view bytes = rest.substr(fontEnd + 1);
    // The length must match exactly, so a file cut short or with bytes added fails before the font
    // is hashed.
    if (length > kMostFontBytes || bytes.size() != length || Fingerprint(bytes) != fingerprint) {
        return false;
    }
    subset.font = std::string(bytes);
    return true;
}

}  // namespace

// Replacing or updating the font alters its size or modification time and so the key. The
// nanoseconds are not padded, which does no harm as the key is only compared as text. A file that
// cannot be examined gives an empty key.
std::string KeptSubset::SourceKey(const std::string& file, int faceIndex) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return {};
    return file + '\n' + std::to_string(faceIndex) + '\n' + std::to_string(status.st_size) + '\n' +
           std::to_string(status.st_mtim.tv_sec) + '.' + std::to_string(status.st_mtim.tv_nsec) +
           '\n';
}

std::optional<KeptSubset> ReadKeptSubset(const std::filesystem::path& file,
                                         const std::string& sourceKey) {
    // The font and its header, which lists the characters it was cut for.
    constexpr std::size_t kMostFileBytes = 2 * kMostFontBytes;
    const BoundedRead read = ReadBoundedFile(file, kMostFileBytes, Links::Refuse);
    // No file yet is the ordinary first run, so it is not logged, unlike the cases below.
    if (read.absent) return std::nullopt;
    const std::string& contents = read.bytes;
    const std::string expected = kFormatLine + sourceKey;
    // ReadBody may leave this half filled when it fails; it is returned only from the branch where
    // everything matched.
    KeptSubset subset;
    if (!read.problem.empty()) {
        Log::Info("font subset " + file.string() + " " + read.problem + "; cutting it again");
    } else if (contents.rfind(kFormatLine, 0) != 0) {
        Log::Info("font subset " + file.string() + " is not one of the game's; cutting it again");
    } else if (sourceKey.empty() || contents.rfind(expected, 0) != 0) {
        Log::Info("font subset " + file.string() + " was cut from another font; cutting it again");
    } else if (!ReadBody(std::string_view(contents).substr(expected.size()), subset)) {
        Log::Info("font subset " + file.string() + " is damaged; cutting it again");
    } else {
        return subset;
    }
    return std::nullopt;
}

std::string WriteKeptSubset(const std::filesystem::path& file, const std::string& sourceKey,
                            const KeptSubset& subset) {
    const std::filesystem::path dir = file.parent_path();
    if (std::string error = CreatePrivateDirectory(dir); !error.empty()) return error;
    try {
        // The new file is written beside the old one and then renamed over it: a rename needs both
        // on one filesystem, and a reader finds either the old subset or the complete new one.
        RenameFile(WriteFreshFile(dir, file.filename().string() + ".",
                                  Header(sourceKey, subset) + subset.font),
                   file);
    } catch (const std::system_error& failure) {
        // Failures come back as text, and an empty string means success; exceptions other than
        // system_error pass through to the caller.
        return failure.what();
    }
    return {};
}

}  // namespace engine::desktop
