/*
 * Keeps linked shader programs as driver binaries in files named after a hash of the driver and
 * both sources. The constructor settles once whether this can work; an empty dir_ is the off
 * switch that Load, PrepareToSave and Save each test first. Load comes first, and its 0 tells the
 * caller to compile, with PrepareToSave before the link and Save after it. Save writes to the very
 * name Load looks up, so a damaged or refused file is replaced by the next successful save.
 */
#include "platform/desktop/program_cache.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "platform/bounded_file.h"
#include "platform/durable_file.h"
#include "platform/log.h"

namespace engine::desktop {
namespace {

// A file: this tag, the driver's binary format and the binary's length (native 32-bit words, the
// file never leaves the machine that wrote it), then the binary.
constexpr char kTag[4] = {'P', 'B', 'G', 'L'};
// Twelve bytes without padding, copied to and from the file as they lie in memory. A change of
// layout needs a new tag, or old files would be read wrongly.
struct Header {
    char tag[4];
    std::uint32_t format;
    std::uint32_t length;
};
// Far past any program of the game's; a length beyond it marks a damaged file.
constexpr std::uint32_t kMostBytes = 16u << 20;

// FNV-1a: a stable name for a program's sources and driver, the same in every launch.
std::uint64_t Fingerprint(const std::string& text) {
    // Bytes are taken as unsigned, so those above 127 hash alike whether or not char is signed.
    // Any change to this sum renames every file, and the ones already kept are no longer found.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(gl::GetString(name));
    // glGetString gives null on an error, and a std::string must not be built from null.
    return text ? text : "";
}

template <typename Function>
Function Lookup(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

void NotKept(const std::filesystem::path& file, const std::string& why) {
    Log::Info("shader program not kept for the next launch (" + file.string() + "): " + why);
}

}  // namespace

ProgramCache::ProgramCache(std::filesystem::path dir) : dir_(std::move(dir)) {
    if (dir_.empty()) return;
    GLint formats = 0;
    gl::GetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    getProgramBinary_ = Lookup<PFNGLGETPROGRAMBINARYPROC>("glGetProgramBinary");
    programBinary_ = Lookup<PFNGLPROGRAMBINARYPROC>("glProgramBinary");
    programParameter_ = Lookup<PFNGLPROGRAMPARAMETERIPROC>("glProgramParameteri");
    // A driver can have the entry points and still offer no binary format, so the count is tested
    // along with them. Past this point a dir_ that is not empty means that all three pointers can
    // be called.
    if (formats <= 0 || !getProgramBinary_ || !programBinary_ || !programParameter_) {
        dir_.clear();
        return;
    }
    driver_ = GlString(GL_VENDOR) + '\n' + GlString(GL_RENDERER) + '\n' + GlString(GL_VERSION);
}

std::filesystem::path ProgramCache::FileFor(const char* vertexSource,
                                            const char* fragmentSource) const {
    // The NUL between the parts keeps their borders in the key: without it, sources "ab" and "c"
    // would share a file with "a" and "bc".
    std::string key = driver_ + '\0' + vertexSource + '\0' + fragmentSource;
    char name[32];
    // Sixteen hex digits, zero-padded, and ".bin" take 21 characters with the closing NUL.
    std::snprintf(name, sizeof name, "%016llx.bin",
                  static_cast<unsigned long long>(Fingerprint(key)));
    return dir_ / name;
}

GLuint ProgramCache::Load(const char* vertexSource, const char* fragmentSource) {
    if (dir_.empty()) return 0;
    const std::filesystem::path file = FileFor(vertexSource, fragmentSource);
    // The bound is the header plus the longest binary Save accepts, so whatever Save wrote can be
    // read back.
    const BoundedRead read = ReadBoundedFile(file, sizeof(Header) + kMostBytes, Links::Refuse);
    if (read.absent) return 0;
    if (!read.problem.empty()) {
        Log::Info("shader program " + file.string() + " " + read.problem + "; compiling it again");
        return 0;
    }
    Header header{};
    std::string_view binary;
    // A file shorter than the header leaves `binary` empty, and the test below then turns it away.
    // The length must match exactly: with 1000 in the header only a file of 1012 bytes passes.
    if (read.bytes.size() >= sizeof header) {
        std::memcpy(&header, read.bytes.data(), sizeof header);
        binary = std::string_view(read.bytes).substr(sizeof header);
    }
    if (binary.empty() || std::memcmp(header.tag, kTag, sizeof kTag) != 0 ||
        binary.size() != header.length) {
        Log::Info("shader program " + file.string() + " is damaged; compiling it again");
        return 0;
    }
    GLuint program = gl::CreateProgram();
    programBinary_(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint linked = GL_FALSE;
    // glProgramBinary stands in for the link, so the link status is where a refusal by the driver
    // shows.
    gl::GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // Made by another driver or version: the compile that follows replaces it.
        gl::DeleteProgram(program);
        return 0;
    }
    ++loaded_;
    return program;
}

void ProgramCache::PrepareToSave(GLuint program) const {
    if (!dir_.empty()) programParameter_(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramCache::Save(const char* vertexSource, const char* fragmentSource, GLuint program) {
    if (dir_.empty()) return;
    GLint length = 0;
    gl::GetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // A length of 0 means the driver has no binary to give. One past the limit would be refused by
    // every later Load.
    if (length <= 0 || static_cast<std::uint32_t>(length) > kMostBytes) return;
    Header header{};
    std::memcpy(header.tag, kTag, sizeof kTag);
    header.length = static_cast<std::uint32_t>(length);
    std::string contents(sizeof header + header.length, '\0');
    GLenum format = 0;
    // The binary goes in behind the space left for the header. The header is copied in last
    // because its format is known only after this call.
    getProgramBinary_(program, length, nullptr, &format, contents.data() + sizeof header);
    header.format = format;
    std::memcpy(contents.data(), &header, sizeof header);
    const std::filesystem::path file = FileFor(vertexSource, fragmentSource);
    // The folder is made only when there is something to put in it.
    if (std::string error = CreatePrivateDirectory(dir_); !error.empty()) {
        NotKept(file, error);
        return;
    }
    try {
        // The fresh file is made in the same folder, so the rename stays within one file system
        // and can replace an older binary in one step. Only a finished rename counts as saved.
        RenameFile(WriteFreshFile(dir_, file.filename().string() + ".", contents), file);
        ++saved_;
    } catch (const std::system_error& failure) {
        NotKept(file, failure.what());
    }
}

}  // namespace engine::desktop
